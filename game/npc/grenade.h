#pragma once
// A timed charge: `delayTime` seconds after it first becomes active it explodes, once. The
// blast copies `explosionEffect` into the level for 2 seconds and throws every body with a
// collider within `blastRadius` away from it, kinematic ones included (they become
// physical); it tests no tags and takes no health. The grenade's object goes with the blast,
// and its sound source plays as it goes.

#include "engine/core/component.h"

namespace game {

class Grenade : public engine::Component {
 public:
  /// Fuse length, seconds of game time.
  float delayTime = 3.0f;
  /// The effect copied into the level at the blast; kept switched off in the scene.
  engine::ObjectHandle explosionEffect;
  float blastRadius = 5.0f;
  float blastForce = 700.0f;
  /// Fuse left, seconds.
  float countdown = 0.0f;
  bool hasExploded = false;

  void onCreate() override;
  void onFrame() override;

  void explode();
};

}  // namespace game
