#pragma once
// A one-shot landing effect: an object tagged "JumpOver" (the dinosaur's feet) that is armed
// by jumpCheck() when it takes off shows its effect the first time it touches anything
// tagged "environment", for 1.5 s. Touching down unarmed shows nothing.

#include "engine/core/component.h"

namespace game {

class jumpEffect : public engine::Component {
 public:
  /// The landing effect, off until a landing.
  engine::ObjectHandle Particles;
  /// Armed: the next landing shows the effect.
  bool showParticles = false;

  void onTriggerEntered(engine::Collider& other) override;
  /// The rule for the object whose collider began to overlap.
  void touched(engine::SceneObject& other);

  /// Arms the effect (a take-off).
  void jumpCheck();
  /// Delayed call: the effect off again.
  void restoreEffect();
};

}  // namespace game
