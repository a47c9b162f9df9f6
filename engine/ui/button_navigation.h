#pragma once
// Moving between a screen's buttons without a pointer: the arrow keys, the gamepad's d-pad
// (which the window feeds as the arrows) and the move stick step the focus to the nearest
// button in that direction; Enter, Space or the gamepad's A and X press the focused button.
// A screen that wants this carries one ButtonNavigation (menus do; play uses its keys for
// the dinosaur instead).
//
// Only the buttons of the topmost canvas that shows something (a canvas whose panels are
// all switched off shows nothing) take focus, so a panel or a loading screen on a canvas of
// its own (a higher sort order) holds the focus while it is up, and the screen behind waits;
// a button that a modal panel covers (PressBlocker) takes no focus either.
//
// Nothing is focused until the first step, which lands on the screen's first button in scene
// order, so pointer players never see a highlight; the renderer draws the focused button lit,
// with a ring.

#include "engine/core/component.h"
#include "engine/ui/button.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class ButtonNavigation : public Component {
 public:
  /// How far the stick must lean to step, 0..1.
  static constexpr float kStickStep = 0.5f;

  /// The focused button; empty until the player first steps.
  Handle<Button> focused;

  void onFrame() override;

  /// Steps the focus towards `direction` (x right, y down, in layout pixels).
  void step(glm::vec2 direction);
  /// Presses the focused button; false when none is focused or it ignored the press.
  bool pressFocused();
  /// The buttons that may take focus now, in scene order.
  std::vector<Button*> candidates() const;

 private:
  glm::vec2 stickDirection();
  bool stickLeaning_ = false;
};

}  // namespace engine
