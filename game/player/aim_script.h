#pragma once
// Turns a humanoid character's right forearm towards a target after animation has posed it:
// the forearm's forward axis points at the target, then `Offset` turns it further in the
// bone's own axes.

#include "engine/animation/animator.h"
#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace game {

class AimScript : public engine::Component {
 public:
  engine::ObjectHandle Target;
  /// Extra turn after aiming, Euler degrees (Z, then X, then Y) in the bone's axes.
  glm::vec3 Offset{0.0f};
  /// The Animator on this object, taken on creation.
  engine::Handle<engine::Animator> anim;
  /// The rig's right forearm ("RightLowerArm"), taken on creation; the name is historical.
  engine::ObjectHandle chest;

  void onCreate() override;
  void onAfterAnimation() override;
};

}  // namespace game
