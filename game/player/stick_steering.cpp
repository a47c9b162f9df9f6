/*
 * Passes the stick to the motor every frame, but runs the scene's bindings only when the stick
 * leaves rest or returns to it. The last answer is kept in moving_, so a held stick runs nothing
 * more. It begins false, so a stick at rest in the first frame runs nothing either.
 */
#include "game/player/stick_steering.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"

namespace game {

RAMPAGE_COMPONENT(StickSteering) {
  d.field("camera", &StickSteering::camera);
  d.field("startedMoving", &StickSteering::startedMoving);
  d.field("stoppedMoving", &StickSteering::stoppedMoving);
}

void StickSteering::onFrame() {
  auto* motor = object().getComponent<engine::CharacterMotor>();
  if (motor == nullptr) engine::throwFault("{} has no CharacterMotor", object().path());
  glm::vec2 stick = runtime().service<engine::Input>().moveVector();
  float yaw = camera ? camera->yaw : 0.0f;
  motor->setMoveInputFromStick(stick, yaw);
  bool moving = stick != glm::vec2(0.0f);
  if (moving == moving_) return;
  // Stored before the bindings run, so an exception that runBindings does not catch cannot make
  // the same change count again next frame.
  moving_ = moving;
  runBindings(moving ? startedMoving : stoppedMoving);
}

// Each binding on its own, so one bad binding is logged and the others still run.
void StickSteering::runBindings(const std::vector<engine::OperationBinding>& bindings) {
  for (const auto& binding : bindings) {
    try {
      binding.call(object());
    } catch (const engine::ContentFault& fault) {
      engine::logError("StickSteering on {}: {}: {}", object().path(), binding.describe(), fault.what());
    }
  }
}

}  // namespace game
