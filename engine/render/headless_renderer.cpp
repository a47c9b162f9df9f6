/*
 * Draws scenes into an offscreen framebuffer through a context of its own, and reads them back on
 * request.
 */
#include "engine/render/headless_renderer.h"

#include "engine/render/gl.h"

namespace engine::render {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::create(glm::ivec2 size, std::string& error) {
  std::unique_ptr<HeadlessRenderer> made(new HeadlessRenderer);
  made->context_ = HeadlessContext::create(error);
  if (!made->context_) return nullptr;
  // GL objects need the current context, so a failed context returns before any are made. Members
  // are destroyed in reverse order of declaration: renderer, framebuffer, then context.
  made->target_ = std::make_unique<OffscreenFramebuffer>(size);
  made->target_->bind();
  made->renderer_ = std::make_unique<Renderer>();
  return made;
}

void HeadlessRenderer::drawOnly(const Scene& scene, const std::vector<UiItem>& overlay) {
  target_->bind();
  renderer_->render(scene, target_->size(), {}, overlay);
  glFinish();
}

PixelImage HeadlessRenderer::draw(const Scene& scene, const std::vector<UiItem>& overlay) {
  drawOnly(scene, overlay);
  return target_->read();
}

}  // namespace engine::render
