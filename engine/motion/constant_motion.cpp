/*
 * Each frame turns the object, then moves it, by rate times frame time. onFrame() takes the turn
 * from frameTurn(), which keeps its last result along with the values it came from. Turning comes
 * first, so a velocity along the object's own axes follows the heading just reached.
 */
#include "engine/motion/constant_motion.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

RAMPAGE_COMPONENT(ConstantMotion) {
  d.field("turnAxis", &ConstantMotion::turnAxis);
  d.field("degreesPerSecond", &ConstantMotion::degreesPerSecond);
  d.field("velocity", &ConstantMotion::velocity);
  d.field("worldSpace", &ConstantMotion::worldSpace);
}

const glm::quat* ConstantMotion::frameTurn(float seconds) {
  if (degreesPerSecond != turnDegreesPerSecond_ || seconds != turnSeconds_ || turnAxis != turnAxis_) {
    turnDegreesPerSecond_ = degreesPerSecond;
    turnSeconds_ = seconds;
    turnAxis_ = turnAxis;
    float axisLength = glm::length(turnAxis);
    turnable_ = axisLength > 0.0f;
    // Dividing by the length lets an axis of any size serve: 90 degrees per second about (0, 2, 0)
    // for 0.02 s is 1.8 degrees about y.
    if (turnable_) turn_ = glm::angleAxis(glm::radians(degreesPerSecond * seconds), turnAxis / axisLength);
  }
  return turnable_ ? &turn_ : nullptr;
}

void ConstantMotion::onFrame() {
  float seconds = runtime().clock().frameTime();
  if (seconds <= 0.0f) return;
  Transform& transform = object().transform();

  if (degreesPerSecond != 0.0f) {
    if (const glm::quat* turn = frameTurn(seconds)) {
      if (worldSpace) {
        // Multiplied on the left, the turn is about world axes; on the right, about the object's
        // own.
        transform.setRotation(*turn * transform.rotation());
      } else {
        transform.setLocalRotation(transform.localRotation() * *turn);
      }
    } else if (!reportedZeroAxis_) {
      reportedZeroAxis_ = true;
      logError("ConstantMotion.turnAxis is zero; not turning ({})", scene().describe(*this));
    }
  }

  if (velocity != glm::vec3(0.0f)) {
    glm::vec3 step = velocity * seconds;
    transform.translate(worldSpace ? step : transform.rotation() * step);
  }
}

}  // namespace engine
