#pragma once
// Finding what takes a press at a point, for the window build's mouse and touch input, the
// key shortcuts and scripts. Of everything on shown canvases that takes presses (buttons
// accepting them, shown PressBlockers), the one drawn on top wins: the canvas with the highest
// sort order, and within equal orders the last in scene order. Cost is linear in the number
// of objects.

#include <glm/glm.hpp>

namespace engine {

class Button;
class Scene;
class SceneObject;

/// What a press at a point lands on: a button, a modal panel's backdrop, or nothing.
struct UiHit {
  Button* button = nullptr;
  SceneObject* blocker = nullptr;
  /// The UI takes the press, so it is no camera drag and no touch stick.
  bool taken() const { return button != nullptr || blocker != nullptr; }
};

/// What takes a press at `point` (reference pixels).
UiHit uiHitAt(Scene& scene, glm::vec2 point);

/// The shown modal panel (its PressBlocker's object) drawn over the centre of `button`; null
/// when nothing covers it, or when the button is on no shown canvas. Keys and scripts press a
/// button only while nothing covers it, as a tap on it would.
SceneObject* blockerOver(Scene& scene, const Button& button);

/// The button that would take a press at `point`; null when there is none, or when a modal
/// panel takes the press.
inline Button* buttonAt(Scene& scene, glm::vec2 point) { return uiHitAt(scene, point).button; }

}  // namespace engine
