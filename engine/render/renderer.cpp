/*
 * Composes a frame in the framebuffer that is bound on entry. The scene and its UI are read first,
 * then the cameras are drawn into the picture, a smaller target or the minimap's texture, and the
 * UI goes on last. The passes share GL's framebuffer binding, so each step that binds another
 * target has to be followed by one that restores the right one.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/overhead_bars.h"
#include "engine/ui/ui_screen.h"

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

unsigned Renderer::sceneTarget(unsigned picture, glm::ivec2 size, glm::ivec2& sceneSize) {
  sceneSize = size;
  const float scale = std::clamp(quality_.resolutionScale, 0.25f, 1.0f);
  // Near enough to full size: draw straight into the picture and save the extra copy.
  if (scale >= 0.999f) return picture;
  sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
  // Rebuilt only when the size changes; a 1280x720 picture at scale 0.75 keeps one 960x540 target
  // from frame to frame.
  if (!scaled_ || scaled_->size() != sceneSize) scaled_ = std::make_unique<OffscreenFramebuffer>(sceneSize);
  scaled_->bind();
  // glClear obeys the scissor box, so a leftover one would leave old pixels around the edges.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The framebuffer's name is private to its class, so GL is asked for what bind() just bound.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  return static_cast<unsigned>(bound);
}

void Renderer::render(const Scene& scene, glm::ivec2 size, const PointerLook& pointer,
                      const std::vector<UiItem>& overlay) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  const auto picture = static_cast<unsigned>(bound);
  SceneFrame frame = reader_.read(scene);
  // The UI as it is laid out now, for the picture its screen was told of (ui_screen.h).
  const glm::vec2 canvasSize = canvasSizeIn(scene.runtime());
  // Only the texture's name is handed over here; the loop below may still redraw its contents
  // before the UI is painted.
  UiFrame ui = readUi(scene, pointer, {minimap_.colourTexture(), marksOnTheMap(frame)}, canvasSize);
  std::vector<UiItem> bars;
  if (const CameraView* eye = playerCamera(frame.cameras))
    placeOverheadBars(frame.view.overheadBars, *eye, size, canvasSize, bars);
  // At the front of the list, so that the canvases' items come after the bars.
  ui.items.insert(ui.items.begin(), bars.begin(), bars.end());
  glm::ivec2 sceneSize;
  const unsigned target = sceneTarget(picture, size, sceneSize);
  for (CameraView& camera : frame.cameras) {
    if (camera.minimap && ui.hasMinimapImage) {
      // The map's picture may be a few frames old: it is small and changes slowly.
      if (minimapShown_ && minimapAge_++ % std::max(quality_.minimapEveryFrames, 1) != 0) continue;
      // Until this is set, the test above passes over the age check, so the first picture is drawn
      // at once.
      minimapShown_ = true;
      // The camera's own viewport is meant for the screen; here the view has to fill the whole
      // texture.
      camera.viewport = {0.0f, 0.0f, 1.0f, 1.0f};
      camera.shadows = false;
      minimap_.bind();
      scenePainter_.draw(frame.view, camera, minimap_.size(), quality_);
      // The next camera draws into whatever is bound, so the 3D target must be put back.
      glBindFramebuffer(GL_FRAMEBUFFER, target);
    } else if (camera.minimap && coversMostOfTheScreen(camera)) {
      warnOnce(minimapWarned_,
               "a Minimap camera covers the screen and would hide the game; it is not drawn. Give it a corner "
               "viewport, or show it in an Image with picture \"minimap\"");
    } else {
      scenePainter_.draw(frame.view, camera, sceneSize, quality_);
    }
  }
  // This also leaves the picture bound, which the UI pass relies on; without scaling it is bound
  // already.
  if (target != picture) scaled_->stretchOnto(picture, size);
  ui.items.insert(ui.items.end(), overlay.begin(), overlay.end());
  uiPainter_.draw(ui.items, size, canvasSize);
  uiPainter_.endFrame();
}

}  // namespace engine::render
