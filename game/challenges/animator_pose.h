#pragma once
// Shows an Animator's boolean as motion, for props with no clips of their own (the garbage
// truck's hooks lifting on "isPick" and tipping on "isDrop", a drill spinning on "isTrue"):
// while `parameter` is true the object moves towards `onPosition` and `onRotation` (local,
// degrees) at `rate` per second and spins about its own up axis at `spin` degrees per second;
// while it is false it moves back to the pose the scene gave it.

#include "engine/animation/animator.h"
#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace game {

class AnimatorPose : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  std::string parameter;
  glm::vec3 onPosition{0.0f};
  glm::vec3 onRotation{0.0f};
  /// The share of the remaining way covered per second (an easing, not a speed).
  float rate = 1.0f;
  /// Degrees per second about the local up axis while the parameter is true.
  float spin = 0.0f;

  void onStart() override;
  void onFrame() override;

 private:
  glm::vec3 offPosition_{0.0f};
  glm::quat offRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float spun_ = 0.0f;
};

}  // namespace game
