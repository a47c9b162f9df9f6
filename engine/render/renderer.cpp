#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#include <algorithm>

namespace engine::render {

namespace {

bool coversMostOfTheScreen(const CameraView& camera) { return camera.viewport.z * camera.viewport.w > 0.5f; }

void warnOnce(bool& warned, const char* message) {
  if (!warned) logWarning("{}", message);
  warned = true;
}

// Where the marks fall on the picture of the first minimap camera; the picture is square.
std::vector<MapMarkOnMap> marksOnTheMap(const SceneFrame& frame) {
  std::vector<MapMarkOnMap> marks;
  const auto eye = std::find_if(frame.cameras.begin(), frame.cameras.end(), [](auto& c) { return c.minimap; });
  if (eye == frame.cameras.end()) return marks;
  const glm::mat4 viewProjection = eye->projection(1.0f) * eye->view;
  for (const MapMarkDraw& mark : frame.view.mapMarks) {
    const glm::vec4 clip = viewProjection * glm::vec4(mark.position, 1.0f);
    if (clip.w <= 1e-4f) continue;  // behind the eye: nowhere on a map that looks down
    marks.push_back({glm::vec2(clip) / clip.w, mark.colour, mark.size});
  }
  return marks;
}

}  // namespace

Renderer::Renderer() : minimap_({kMinimapResolution, kMinimapResolution}) {}

void Renderer::render(const Scene& scene, glm::ivec2 size, const PointerLook& pointer,
                      const std::vector<UiItem>& overlay) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  SceneFrame frame = reader_.read(scene);
  UiFrame ui = readUi(scene, pointer, {minimap_.colourTexture(), marksOnTheMap(frame)});
  for (CameraView& camera : frame.cameras) {
    if (camera.minimap && ui.hasMinimapImage) {
      camera.viewport = {0.0f, 0.0f, 1.0f, 1.0f};
      minimap_.bind();
      scenePainter_.draw(frame.view, camera, minimap_.size());
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    } else if (camera.minimap && coversMostOfTheScreen(camera)) {
      warnOnce(minimapWarned_,
               "a Minimap camera covers the screen and would hide the game; it is not drawn. Give it a corner "
               "viewport, or show it in an Image with picture \"minimap\"");
    } else {
      scenePainter_.draw(frame.view, camera, size);
    }
  }
  ui.items.insert(ui.items.end(), overlay.begin(), overlay.end());
  uiPainter_.draw(ui.items, size);
  uiPainter_.endFrame();
}

}  // namespace engine::render
