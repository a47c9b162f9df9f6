#include "engine/ui/ui_screen.h"

#include "engine/ui/canvas.h"

namespace engine {

namespace {
constexpr glm::vec2 kReference{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

glm::vec2 canvasSizeFor(glm::ivec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return kReference;  // a minimised window has no shape
  // Compared in whole numbers, so every 16:9 picture gets the reference to the bit.
  const long long wide = static_cast<long long>(pixels.x) * static_cast<long long>(kReference.y);
  const long long high = static_cast<long long>(pixels.y) * static_cast<long long>(kReference.x);
  const glm::vec2 size(pixels);
  if (wide > high) return {kReference.y * size.x / size.y, kReference.y};
  if (wide < high) return {kReference.x, kReference.x * size.y / size.x};
  return kReference;
}

void UiScreen::showOn(glm::ivec2 pixels) { canvasSize_ = canvasSizeFor(pixels); }

glm::vec2 canvasSizeIn(const Runtime& runtime) {
  const UiScreen* screen = runtime.tryService<UiScreen>();
  return screen != nullptr ? screen->canvasSize() : kReference;
}

}  // namespace engine
