#pragma once
// The player's input for this frame: keys by name, the pointer axes, the primary pointer
// button and a move vector. The window build feeds it from its events and scripts feed it
// by command, both between frames; game code reads it during the frame.
//
//   auto& input = runtime().service<engine::Input>();
//   if (input.wasReleased("Escape")) showExitPanel();
//
// Edges (wasPressed, wasReleased) and axis deltas belong to one frame: they are cleared at
// the frame's end (Runtime::step, services' frame end). Key and axis names are those of
// key_names.h; feeding an unknown name throws, reading one logs an error once and reads as
// nothing pressed.

#include "engine/core/runtime.h"
#include "engine/input/button_state.h"
#include "engine/input/key_names.h"

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input : public Service {
 public:
  /// Nothing held, no axis moved.
  Input();
  /// For Runtime::service<Input>().
  explicit Input(Runtime&) : Input() {}

  // --- reading, during a frame ---
  /// The key is down.
  bool isHeld(std::string_view key) const;
  /// The key went down in this frame.
  bool wasPressed(std::string_view key) const;
  /// The key went up in this frame.
  bool wasReleased(std::string_view key) const;
  /// This frame's delta of a pointer axis ("Mouse X", "Mouse Y", "Mouse ScrollWheel").
  float axis(std::string_view name) const;

  /// The primary pointer button (left mouse button, first touch) is down.
  bool isPointerHeld() const { return pointer_.held; }
  /// It went down in this frame.
  bool wasPointerPressed() const { return pointer_.pressed; }
  /// It went up in this frame.
  bool wasPointerReleased() const { return pointer_.released; }
  /// Where the primary pointer is, in window pixels from the top left.
  glm::vec2 pointerPosition() const { return pointerPosition_; }

  /// Where the player steers: the stick plus W/A/S/D and the arrows (x right, y forward),
  /// no longer than 1.
  glm::vec2 moveVector() const;

  // --- feeding, between frames; an unknown name throws std::invalid_argument ---
  /// Down from the next frame until released.
  void press(std::string_view key);
  /// Up from the next frame.
  void release(std::string_view key);
  /// Down for the next frame and let go at its end.
  void tap(std::string_view key);
  /// Sets the next frame's delta of a pointer axis.
  void setAxis(std::string_view name, float value);
  /// Adds to the next frame's delta (several motion events in one frame).
  void addToAxis(std::string_view name, float delta);

  /// Moves the pointer without touching its button.
  void movePointer(glm::vec2 position) { pointerPosition_ = position; }
  /// The pointer button goes down at `position`.
  void pressPointer(glm::vec2 position);
  /// The pointer button goes up at `position`.
  void releasePointer(glm::vec2 position);
  /// Down at `position` for the next frame and let go at its end.
  void tapPointer(glm::vec2 position);

  /// Sets the stick (a gamepad, the touch joystick); it stays until set again.
  void setStick(glm::vec2 value) { stick_ = value; }
  /// The stick alone, without the keys.
  glm::vec2 stick() const { return stick_; }

  /// Lets go of everything (the window lost focus).
  void releaseAll();

  /// Clears this frame's edges and axis deltas, and lets go of tapped keys.
  void frameEnd() override;

 private:
  const ButtonState* readKey(std::string_view key) const;
  ButtonState& feedKey(std::string_view key);
  float& feedAxis(std::string_view name);

  std::vector<ButtonState> keys_;
  std::vector<float> axes_;
  ButtonState pointer_;
  glm::vec2 pointerPosition_{0.0f};
  glm::vec2 stick_{0.0f};
  mutable std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace engine
