#pragma once
// Inverse kinematics as data: once a frame, in the animation phase, an Animator asks the
// components of its object that take part (IkPassReceiver) to set goals for its limbs. The
// goals are cleared before each pass, so a helper that stops setting them stops pulling.
// A renderer that poses limbs reads them; the simulation never depends on them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Animator;

enum class IkLimb { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr int kIkLimbCount = 4;

/// Where a limb should reach, and how strongly (weights 0..1; 0 leaves the animated pose).
struct IkGoal {
  glm::vec3 position{0.0f};  ///< world space
  float positionWeight = 0.0f;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< world space
  float rotationWeight = 0.0f;
};

/// Implemented by components that set IK goals: called once a frame during the animation
/// phase, by the Animator on the same object, while the component is active and enabled.
/// Only IK goals of `animator` should be touched inside.
class IkPassReceiver {
 public:
  virtual ~IkPassReceiver() = default;
  virtual void onIkPass(Animator& animator) = 0;
};

}  // namespace engine
