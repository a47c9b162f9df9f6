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

void ConstantMotion::onFrame() {
  float seconds = runtime().clock().frameTime();
  if (seconds <= 0.0f) return;
  Transform& transform = object().transform();

  if (degreesPerSecond != 0.0f) {
    float axisLength = glm::length(turnAxis);
    if (axisLength > 0.0f) {
      glm::quat turn = glm::angleAxis(glm::radians(degreesPerSecond * seconds), turnAxis / axisLength);
      if (worldSpace) {
        transform.setRotation(turn * transform.rotation());
      } else {
        transform.setLocalRotation(transform.localRotation() * turn);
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
