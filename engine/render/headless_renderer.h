#pragma once
// Frames of a scene without a display: a headless GL context, a framebuffer of a fixed size
// and the renderer. For screenshots, tests and benchmarks.

#include "engine/render/headless_context.h"
#include "engine/render/offscreen_framebuffer.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string>

namespace engine::render {

class HeadlessRenderer {
 public:
  /// Null, with `error` saying why, when this machine cannot make a GL context.
  static std::unique_ptr<HeadlessRenderer> create(glm::ivec2 size, std::string& error);

  /// Draws `scene` as it is now, with `overlay` on top, and reads the picture back.
  PixelImage draw(const Scene& scene, const std::vector<UiItem>& overlay = {});
  /// Draws `scene` and waits for the picture to be finished, without reading it back (for
  /// timing: the time includes all of the rasteriser's work).
  void drawOnly(const Scene& scene, const std::vector<UiItem>& overlay = {});
  void setQuality(const RenderQuality& quality) { renderer_->setQuality(quality); }
  glm::ivec2 size() const { return target_->size(); }
  std::string rendererName() const { return context_->rendererName(); }

 private:
  HeadlessRenderer() = default;
  std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<OffscreenFramebuffer> target_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::render
