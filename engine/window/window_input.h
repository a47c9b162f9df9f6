#pragma once
// Turns the window's events into the game's input (engine::Input) and UI presses:
//   keyboard   keys by name: arrows or W/A/S/D steer, Space attacks and P pauses (the HUD's
//              key shortcuts), Escape is the back key
//   mouse      clicks press buttons; a drag (not started on a button) turns the camera
//              through "Mouse X" / "Mouse Y"; the wheel is "Mouse ScrollWheel"
//   touch      a finger in the lower left holds the on-screen stick; taps press buttons;
//              other drags turn the camera
//   gamepad    left stick steers, right stick turns the camera, A attacks (Space), Start
//              pauses and resumes (P), B is the back key (Escape), the d-pad is the arrows
// Events are fed between frames, as engine::Input expects.

#include "engine/render/ui_scale.h"
#include "engine/window/pointer_buttons.h"
#include "engine/window/touch_stick.h"

#include <SDL.h>

#include <map>
#include <vector>

namespace engine {
class Input;
class Runtime;
}  // namespace engine

namespace engine::render {

class WindowInput {
 public:
  /// Axis units per pixel of mouse or finger drag.
  static constexpr float kAxisPerPixel = 0.1f;
  /// Axis units per second with the right stick fully over.
  static constexpr float kAxisPerStickSecond = 40.0f;
  static constexpr float kStickDeadZone = 0.2f;

  explicit WindowInput(Runtime& runtime);
  ~WindowInput();

  /// Feeds one event; `scale` maps window pixels to the UI's layout, `windowSize` is in pixels.
  void handle(const SDL_Event& event, const UiScale& scale, glm::ivec2 windowSize);
  /// Feeds what is held rather than sent (sticks), once before each frame of `realSeconds`.
  void beforeFrame(float realSeconds);

  PointerLook look() const { return buttons_.look(); }
  /// The touch stick, once the player has touched the screen.
  std::vector<UiItem> overlay();

 private:
  static constexpr std::int64_t kMouse = -1;

  void key(const SDL_KeyboardEvent& event, bool down);
  void mouseButton(const SDL_MouseButtonEvent& event, bool down, const UiScale& scale);
  void mouseMotion(const SDL_MouseMotionEvent& event, const UiScale& scale);
  void finger(const SDL_TouchFingerEvent& event, const UiScale& scale, glm::ivec2 windowSize);
  void gamepadButton(const SDL_ControllerButtonEvent& event, bool down);
  void openGamepad(int deviceIndex);
  void closeGamepad(SDL_JoystickID id);
  float gamepadAxis(SDL_GameControllerAxis axis) const;

  Runtime& runtime_;
  Input& input_;
  PointerButtons buttons_;
  TouchStick stick_;
  bool touchUsed_ = false;
  bool dragging_ = false;  // the mouse's left button is down off the buttons
  std::map<SDL_JoystickID, SDL_GameController*> gamepads_;
};

}  // namespace engine::render
