/*
 * Orbits a pivot by turning the object's position and rotation by the same small angle each frame.
 */
#include "game/effects/rotate_around.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

RAMPAGE_COMPONENT(RotateAround) {
  d.field("target", &RotateAround::target);
  d.field("speedMod", &RotateAround::speedMod);
  d.field("point", &RotateAround::point);
}

namespace {
constexpr float kDegreesPerSecondPerUnit = 20.0f;
}  // namespace

void RotateAround::onStart() {
  // Read once, so later movement of the target doesn't shift the orbit.
  point = target->transform().position();
  object().transform().lookAt(point, glm::vec3(0.0f, 1.0f, 0.0f));
}

void RotateAround::onFrame() {
  // With speedMod 10 and a 0.02 s frame this is 20 * 10 * 0.02 = 4 degrees.
  const float degrees = kDegreesPerSecondPerUnit * speedMod * runtime().clock().frameTime();
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
  engine::Transform& transform = object().transform();
  // Turns the offset from the pivot, which keeps the distance and height.
  transform.setPosition(point + turn * (transform.position() - point));
  transform.setRotation(turn * transform.rotation());
}

}  // namespace game
