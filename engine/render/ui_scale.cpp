/*
 * Computes the even scale and centring offset between the UI layout and the picture.
 */
#include "engine/render/ui_scale.h"

#include "engine/ui/ui_screen.h"

#include <algorithm>

namespace engine::render {

UiScale UiScale::fit(glm::ivec2 pixels, glm::vec2 canvasSize) {
  // A zero-sized picture counts as one pixel, which keeps the scale above zero for toReference's
  // division.
  const glm::vec2 size = glm::max(glm::vec2(pixels), glm::vec2(1.0f));
  UiScale mapping;
  mapping.scale = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
  // A 1280 x 720 canvas on 1920 x 1200 pixels gets scale 1.5 and offset (0, 60).
  mapping.offset = (size - canvasSize * mapping.scale) * 0.5f;
  return mapping;
}

UiScale UiScale::fit(glm::ivec2 pixels) { return fit(pixels, canvasSizeFor(pixels)); }

}  // namespace engine::render
