#pragma once
// Turns and moves its object at a fixed rate every frame, in game time: wheels, fans,
// drifting clouds. Switching the component off holds the object where it is.

#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class ConstantMotion : public Component {
 public:
  /// The axis turned about: the object's own axis, or a world axis with `worldSpace`.
  glm::vec3 turnAxis{0.0f, 1.0f, 0.0f};
  /// Degrees per second about `turnAxis`, counter-clockwise looking down the axis.
  float degreesPerSecond = 0.0f;
  /// Units per second: along the object's own axes, or world axes with `worldSpace`.
  glm::vec3 velocity{0.0f};
  bool worldSpace = false;

  void onFrame() override;

 private:
  /// The turn of one frame of `seconds`, or null for an axis of no length. Worked out again
  /// only when the rate, the axis or the frame time differ from the last frame's: a wheel
  /// turns by the same step every frame.
  const glm::quat* frameTurn(float seconds);

  bool reportedZeroAxis_ = false;
  float turnDegreesPerSecond_ = 0.0f;
  float turnSeconds_ = 0.0f;
  glm::vec3 turnAxis_{0.0f};
  glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
  bool turnable_ = false;
};

}  // namespace engine
