#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine::render {

namespace {

bool coversMostOfTheScreen(const CameraView& camera) { return camera.viewport.z * camera.viewport.w > 0.5f; }

void warnOnce(bool& warned, const char* message) {
  if (!warned) logWarning("{}", message);
  warned = true;
}

}  // namespace

Renderer::Renderer() : minimap_({kMinimapResolution, kMinimapResolution}) {}

void Renderer::render(const Scene& scene, glm::ivec2 size, const PointerLook& pointer,
                      const std::vector<UiItem>& overlay) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  SceneFrame frame = reader_.read(scene);
  UiFrame ui = readUi(scene, pointer, minimap_.colourTexture());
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
