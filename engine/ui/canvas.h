#pragma once
// A canvas is the root of a group of widgets (Text, Slider, Button, Image below it). It is
// shown while its object is active in the hierarchy: screens show and hide whole HUDs and
// panels by switching the object, nothing else. Canvases with a higher sort order are drawn
// over, and take pointer presses before, those with a lower one.
//
// Widgets are laid out in a reference layout of kReferenceWidth x kReferenceHeight pixels
// (ui_rect.h), widened or made taller to the shape of the picture it is shown on
// (ui_screen.h); the renderer scales that layout to the window.

#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  /// Draw and input order among canvases; higher is on top.
  int sortOrder = 0;

  /// True while the canvas's object is active in the hierarchy and the canvas enabled.
  bool isShown() const { return isActiveAndEnabled(); }
};

/// The canvas a widget on `object` belongs to: the nearest Canvas on it or an ancestor; null
/// when there is none.
Canvas* owningCanvas(const SceneObject& object);

}  // namespace engine
