/*
 * Routes each window event to the engine's input, the UI buttons or the touch stick, and polls
 * gamepad sticks once a frame. Pointer positions go to the input in window pixels but to the
 * buttons and the stick in reference pixels. A press is offered to the buttons first; what they
 * leave may take the stick or turn the camera.
 */
#include "engine/window/window_input.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/sdl_library.h"
#include "engine/ui/ui_screen.h"
#include "engine/window/key_mapping.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::render {

namespace {

// Gamepad buttons are pressed as key names, so they reach the game by the same route as the
// keyboard.
constexpr std::array<std::pair<SDL_GameControllerButton, const char*>, 8> kGamepadKeys{{
    {SDL_CONTROLLER_BUTTON_A, "Space"},
    {SDL_CONTROLLER_BUTTON_B, "Escape"},
    {SDL_CONTROLLER_BUTTON_START, "P"},  // pause and resume, like the keyboard's P
    {SDL_CONTROLLER_BUTTON_X, "Enter"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
}};

// Rescales what lies beyond the dead zone so that output grows from zero at its edge instead of
// jumping: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
float deadZoned(float value) {
  if (std::abs(value) < WindowInput::kStickDeadZone) return 0.0f;
  return (value - std::copysign(WindowInput::kStickDeadZone, value)) / (1.0f - WindowInput::kStickDeadZone);
}

}  // namespace

WindowInput::WindowInput(Runtime& runtime) : runtime_(runtime), input_(runtime.service<Input>()) {}

WindowInput::~WindowInput() {
  for (auto& [id, pad] : gamepads_) sdl().GameControllerClose(pad);
}

void WindowInput::handle(const SDL_Event& event, const UiScale& scale, glm::ivec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN: key(event.key, true); break;
    case SDL_KEYUP: key(event.key, false); break;
    case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, true, scale); break;
    case SDL_MOUSEBUTTONUP: mouseButton(event.button, false, scale); break;
    case SDL_MOUSEMOTION: mouseMotion(event.motion, scale); break;
    case SDL_MOUSEWHEEL: input_.addToAxis("Mouse ScrollWheel", event.wheel.preciseY * 0.1f); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(event.tfinger, scale, windowSize); break;
    case SDL_CONTROLLERDEVICEADDED: openGamepad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closeGamepad(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN: gamepadButton(event.cbutton, true); break;
    case SDL_CONTROLLERBUTTONUP: gamepadButton(event.cbutton, false); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
      break;
    default: break;
  }
}

void WindowInput::key(const SDL_KeyboardEvent& event, bool down) {
  // SDL repeats key-down events while a key is held; only the first counts as a press.
  if (event.repeat) return;
  const std::optional<std::string> name = keyNameOf(event.keysym.sym);
  if (!name) return;
  if (down) {
    input_.press(*name);
  } else {
    input_.release(*name);
  }
}

void WindowInput::mouseButton(const SDL_MouseButtonEvent& event, bool down, const UiScale& scale) {
  // SDL can also report touches as mouse events. finger() already handles those, so taking them
  // here would count each touch twice.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  const glm::vec2 window(static_cast<float>(event.x), static_cast<float>(event.y));
  const glm::vec2 point = scale.toReference(window);
  if (down) {
    dragging_ = !buttons_.down(runtime_.scene(), kMouse, point);
    input_.pressPointer(window);
  } else {
    dragging_ = false;
    input_.releasePointer(window);
    buttons_.up(runtime_.scene(), kMouse, point);
  }
}

void WindowInput::mouseMotion(const SDL_MouseMotionEvent& event, const UiScale& scale) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const glm::vec2 window(static_cast<float>(event.x), static_cast<float>(event.y));
  input_.movePointer(window);
  buttons_.hover(runtime_.scene(), scale.toReference(window));
  if (dragging_) {
    input_.addToAxis("Mouse X", static_cast<float>(event.xrel) * kAxisPerPixel);
    // Window y grows downwards, hence the sign: a drag of 10 pixels up has yrel -10 and adds 1.0.
    input_.addToAxis("Mouse Y", -static_cast<float>(event.yrel) * kAxisPerPixel);
  }
}

void WindowInput::finger(const SDL_TouchFingerEvent& event, const UiScale& scale, glm::ivec2 windowSize) {
  touchUsed_ = true;
  // SDL gives finger positions as fractions of the window: (0.5, 0.5) in 1280 x 720 becomes (640,
  // 360).
  const glm::vec2 window = glm::vec2(event.x, event.y) * glm::vec2(windowSize);
  const glm::vec2 point = scale.toReference(window);
  const std::int64_t id = static_cast<std::int64_t>(event.fingerId);
  // Must come before fingerDown(), whose landing zone is measured from the canvas size.
  stick_.setCanvasSize(canvasSizeIn(runtime_));
  if (event.type == SDL_FINGERDOWN) {
    // A button lying inside the stick's zone wins the finger.
    if (!buttons_.down(runtime_.scene(), id, point)) stick_.fingerDown(id, point);
    input_.pressPointer(window);
  } else if (event.type == SDL_FINGERUP) {
    stick_.fingerUp(id);
    buttons_.up(runtime_.scene(), id, point);
    input_.releasePointer(window);
  } else if (!stick_.fingerMoved(id, point) && !buttons_.holdsPress(id)) {
    // Reached only when neither the stick nor a button press owns the finger, so its motion turns
    // the camera. The deltas are window fractions too.
    const glm::vec2 moved = glm::vec2(event.dx, event.dy) * glm::vec2(windowSize);
    input_.addToAxis("Mouse X", moved.x * kAxisPerPixel);
    input_.addToAxis("Mouse Y", -moved.y * kAxisPerPixel);
  }
}

void WindowInput::gamepadButton(const SDL_ControllerButtonEvent& event, bool down) {
  for (const auto& [button, name] : kGamepadKeys) {
    if (button != event.button) continue;
    if (down) {
      input_.press(name);
    } else {
      input_.release(name);
    }
  }
}

void WindowInput::openGamepad(int deviceIndex) {
  if (SDL_GameController* pad = sdl().GameControllerOpen(deviceIndex)) {
    // Keyed by instance id because the removal event carries that id, while the added event
    // carries a device index.
    gamepads_[sdl().JoystickInstanceID(sdl().GameControllerGetJoystick(pad))] = pad;
    logInfo("gamepad connected: {}", sdl().GameControllerName(pad) ? sdl().GameControllerName(pad) : "unnamed");
  }
}

void WindowInput::closeGamepad(SDL_JoystickID id) {
  if (auto found = gamepads_.find(id); found != gamepads_.end()) {
    sdl().GameControllerClose(found->second);
    gamepads_.erase(found);
  }
}

float WindowInput::gamepadAxis(SDL_GameControllerAxis axis) const {
  float strongest = 0.0f;
  for (const auto& [id, pad] : gamepads_) {
    const float value = deadZoned(sdl().GameControllerGetAxis(pad, axis) / 32767.0f);
    // The pad pushed furthest wins, so two pads don't add up and an idle one doesn't cancel the
    // other.
    if (std::abs(value) > std::abs(strongest)) strongest = value;
  }
  // The raw range reaches -32768, which divided by 32767 falls just past -1.
  return std::clamp(strongest, -1.0f, 1.0f);
}

void WindowInput::beforeFrame(float realSeconds) {
  const glm::vec2 pad(gamepadAxis(SDL_CONTROLLER_AXIS_LEFTX), -gamepadAxis(SDL_CONTROLLER_AXIS_LEFTY));
  // A held touch stick overrides the pads even when centred. Setting this every frame lets the
  // steering return to zero on release.
  input_.setStick(stick_.held() ? stick_.value() : pad);
  const glm::vec2 look(gamepadAxis(SDL_CONTROLLER_AXIS_RIGHTX), -gamepadAxis(SDL_CONTROLLER_AXIS_RIGHTY));
  if (look != glm::vec2(0.0f)) {
    // Scaled by frame time so the turn rate doesn't depend on the frame rate: full deflection for
    // 0.05 s adds 2.0.
    input_.addToAxis("Mouse X", look.x * kAxisPerStickSecond * realSeconds);
    input_.addToAxis("Mouse Y", look.y * kAxisPerStickSecond * realSeconds);
  }
}

std::vector<UiItem> WindowInput::overlay() {
  if (!touchUsed_) return {};
  // The canvas may have changed since the last touch event, so a resting stick is placed again
  // before drawing.
  stick_.setCanvasSize(canvasSizeIn(runtime_));
  return stick_.overlay();
}

}  // namespace engine::render
