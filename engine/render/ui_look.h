#pragma once
// The look of the game's widgets: one table of colours, corners and shading, so panels,
// buttons and bars share a style.

#include "engine/render/ui_item.h"

namespace engine::render {

/// The states a button is drawn in.
enum class ButtonLook { Normal, Hovered, Pressed, Disabled };

/// The boxes of panels, buttons and bars.
struct UiLook {
  /// A panel or picture of the given size with the Image's colour.
  static UiBox panel(glm::vec2 size, glm::vec4 colour, bool coversScreen);
  /// A button with its Image's colour (or the default button colour) in a state.
  static UiBox button(glm::vec2 size, const glm::vec4* imageColour, ButtonLook look);
  /// Rings a button that has the keyboard's or gamepad's focus.
  static void markFocused(UiBox& box);
  /// How far a pressed button sinks, reference pixels.
  static constexpr float kPressedSink = 3.0f;
  static UiBox barTrack(glm::vec2 size);
  static UiBox barFill(glm::vec2 size, const glm::vec4* imageColour);
  /// The track of a bar over a person in the world: darker, with a thin rim, to read over
  /// any ground at any size.
  static UiBox overheadTrack(glm::vec2 size);
};

}  // namespace engine::render
