#pragma once
// A fire put out by particle hits (a water cannon's spray). Every particle-hit report, of its
// own particles or of particles that hit its object, counts one hit in the shared
// GameConstants::hitCount: the 26th report shrinks the fire from high to medium, the 51st to
// low, and the 101st puts it out, fades the screen and, 2.5 s later, ends the stage by the
// level (completeScene). The fire counts on after it is out, but reaches no threshold again
// until a second stage resets the count.

#include "engine/core/component.h"
#include "engine/particles/particle_emitter.h"

#include <vector>

class GamePlayManager;

namespace game {

class MyParticleSystem : public engine::Component {
 public:
  /// The fire's own particles, taken on creation.
  engine::Handle<engine::ParticleEmitter> part;
  /// Kept for the particle reports' details; the hit count is all the fire needs.
  std::vector<engine::Collision> collisionEvents;
  /// hitCount before the latest report counted.
  float val = 0.0f;
  /// The three sizes; the high fire burns at the start.
  engine::ObjectHandle fireHigh;
  engine::ObjectHandle fireMedium;
  engine::ObjectHandle fireLow;
  engine::Handle<GamePlayManager> gpm;

  void onCreate() override;
  void onParticleHit(engine::SceneObject& other) override;

  /// Delayed calls, after the fire is out: the stage's end, by level.
  void completeScene();
  void returnToGame();
  void levelcomplete();
};

}  // namespace game
