/*
 * Scales the reference layout by the tighter axis and splits the leftover space evenly on both
 * sides.
 */
#include "engine/render/ui_scale.h"

#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine::render {

UiScale UiScale::fit(glm::ivec2 pixels) {
  const glm::vec2 reference(Canvas::kReferenceWidth, Canvas::kReferenceHeight);
  // At least one pixel each way keeps the scale above zero, so toReference never divides by zero.
  const glm::vec2 size = glm::max(glm::vec2(pixels), glm::vec2(1.0f));
  UiScale mapping;
  mapping.scale = std::min(size.x / reference.x, size.y / reference.y);
  // A 1280 x 800 picture has scale min(1, 1.11) = 1 and offset (0, 40).
  mapping.offset = (size - reference * mapping.scale) * 0.5f;
  return mapping;
}

}  // namespace engine::render
