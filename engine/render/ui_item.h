#pragma once
// One thing the UI painter draws, in reference pixels: a rounded rectangle (panels, buttons,
// bars, the fade) or a text. The UI reader turns widgets into these.

#include "engine/ui/text.h"

#include <glm/glm.hpp>

#include <string>

namespace engine::render {

/// The look of a rectangle: fill, corners, border, shading, shadow.
struct UiBox {
  glm::vec4 colour{1.0f};
  float cornerRadius = 0.0f;
  float border = 0.0f;
  glm::vec4 borderColour{0.0f};
  /// Brightness at the top and the bottom: a slight gradient gives panels and buttons depth.
  glm::vec2 shade{1.0f, 1.0f};
  /// A soft dark shadow this far below the box; 0 for none.
  float dropShadow = 0.0f;
};

/// A text and how it is set.
struct UiText {
  std::string text;
  int fontSize = 24;
  glm::vec4 colour{1.0f};
  TextAlignment alignment = TextAlignment::Center;
};

/// One box, text or picture at a rect of the reference layout.
struct UiItem {
  enum class Kind { Box, Text, Picture } kind = Kind::Box;
  glm::vec2 min{0.0f};  ///< top-left, reference pixels
  glm::vec2 max{0.0f};
  UiBox box;
  UiText text;
  unsigned texture = 0;  ///< for a Picture: a GL texture, drawn tinted by box.colour
};

}  // namespace engine::render
