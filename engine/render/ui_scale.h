#pragma once
// How the UI's layout (its canvases' size in reference pixels, ui_screen.h) maps onto a
// picture: scaled evenly to fit and centred. A canvas of the picture's own shape fills it edge
// to edge; any other (the 1280 x 720 reference on a picture nobody told the UI about) gets bars.

#include <glm/glm.hpp>

namespace engine::render {

struct UiScale {
  float scale = 1.0f;
  glm::vec2 offset{0.0f};  ///< picture pixels from the top-left to the layout's corner

  /// The mapping of a layout of `canvasSize` onto a picture of `pixels`.
  static UiScale fit(glm::ivec2 pixels, glm::vec2 canvasSize);
  /// The mapping onto a picture of `pixels` of the layout made for its shape: edge to edge.
  static UiScale fit(glm::ivec2 pixels);
  glm::vec2 toPixels(glm::vec2 reference) const { return offset + reference * scale; }
  glm::vec2 toReference(glm::vec2 pixels) const { return (pixels - offset) / scale; }
};

}  // namespace engine::render
