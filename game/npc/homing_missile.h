#pragma once
// A missile that locks on to the nearest enemy on foot (tag "Enemy") nearer than 10 units
// when it is launched, flies at `missileVelocity` along its nose and turns its nose towards
// the target by at most `turn` degrees every physics step. It explodes on an enemy (taking
// 50 of its health) or on a surface tagged "Finish"; anything else it touches, it flies past.
// After the explosion the invisible missile flies on for 5 s and is removed.
//
// A missile whose target is gone (an enemy that died and was removed) chases itself from
// then on: it flies straight on, turning towards the world's forward, and is removed 10 s
// after the loss.

#include "engine/core/component.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_body.h"

#include <string>

namespace game {

class HomingMissile : public engine::Component {
 public:
  /// Units per second along the missile's forward axis.
  float missileVelocity = 100.0f;
  /// Largest change of heading per physics step, degrees (not scaled by time).
  float turn = 20.0f;
  /// Bound on the squared distance to a target at launch.
  float missileRange = 100.0f;
  /// The missile's own body, driven every physics step.
  engine::Handle<engine::PhysicsBody> homingMissile;
  /// The visible model, removed on impact.
  engine::ObjectHandle missileMod;
  /// The smoke trail, whose emission stops on impact.
  engine::Handle<engine::ParticleEmitter> SmokePrefab;
  /// The launch sound's clip.
  std::string missileClip;
  /// An inactive child holding the explosion effect and its sound.
  engine::ObjectHandle explosion;
  /// What the missile chases; the launch replaces it when an enemy is in range.
  engine::ObjectHandle target;

  void onCreate() override;
  void onPhysicsStep() override;
  void onCollision(const engine::Collision& contact) override;

  /// Launch: the sound, and the choice of target.
  void Fire();

 private:
  engine::Routine impact(engine::ObjectHandle struck);
  void explode();
  bool exploded_ = false;
};

}  // namespace game
