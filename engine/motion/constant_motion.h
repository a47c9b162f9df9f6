#pragma once
// Turns and moves its object at a fixed rate every frame, in game time: wheels, fans,
// drifting clouds. Switching the component off holds the object where it is.

#include "engine/core/component.h"

#include <glm/glm.hpp>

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
  bool reportedZeroAxis_ = false;
};

}  // namespace engine
