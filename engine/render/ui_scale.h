#pragma once
// How the UI's reference layout (1280 x 720) maps onto a picture of another size: scaled
// evenly to fit and centred, so a 16:9 window shows it edge to edge and others get bars.

#include <glm/glm.hpp>

namespace engine::render {

struct UiScale {
  float scale = 1.0f;
  glm::vec2 offset{0.0f};  ///< picture pixels from the top-left to the layout's corner

  /// The mapping for a picture of `pixels`.
  static UiScale fit(glm::ivec2 pixels);
  glm::vec2 toPixels(glm::vec2 reference) const { return offset + reference * scale; }
  glm::vec2 toReference(glm::vec2 pixels) const { return (pixels - offset) / scale; }
};

}  // namespace engine::render
