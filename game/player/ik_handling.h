#pragma once
// Pulls a humanoid character's right hand towards a target by inverse kinematics, during its
// Animator's IK pass (the Animator must have `ikPass` on). Only the hand's position is
// pulled; its rotation stays the animation's.

#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace game {

class IKHandling : public engine::Component, public engine::IkPassReceiver {
 public:
  /// The Animator on this object, taken on creation.
  engine::Handle<engine::Animator> anim;
  /// 0 leaves the hand where the animation put it, 1 puts it on the target.
  float IKWeight = 1.0f;
  engine::ObjectHandle IKTarget;

  void onCreate() override;
  void onIkPass(engine::Animator& animator) override;
};

}  // namespace game
