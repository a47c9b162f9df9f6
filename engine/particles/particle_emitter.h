#pragma once
// A particle emitter: sprays particles from its object along the object's forward axis (+Z)
// in a cone, at a rate while playing and in bursts on demand. Particles live in world space
// and move at the fixed physics rate, so they stand still while the game is paused.
//
// With `collides`, each particle is cast against the physics world every step (a ray, or a
// sphere of `particleRadius`) and dies where it hits a collider. After each step, for every
// object its particles hit (at most one report per emitter and object per step):
//   - the emitter's object's components get onParticleHit(the object hit);
//   - the object hit's components get onParticleHit(the emitter's object).
// The object hit is the collider's own object. Those reports come after the step's other
// physics reports, emitters in the order they were switched on.

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/particles/particle.h"

#include <vector>

namespace engine {

class PhysicsWorld;

class ParticleEmitter : public Component {
 public:
  /// Starts playing when the component starts.
  bool playOnStart = true;
  /// Particles per second while playing.
  float emissionRate = 10.0f;
  /// s each particle lives.
  float lifetime = 2.0f;
  /// m/s along the emission direction.
  float startSpeed = 5.0f;
  /// Half-angle of the emission cone about the object's forward axis, degrees.
  float spreadDegrees = 15.0f;
  /// Times world gravity; 0 flies straight.
  float gravityScale = 0.0f;
  /// m across, for drawing.
  float startSize = 0.2f;
  glm::vec4 color{1.0f};
  /// At most this many live at once; further emission waits.
  int maxParticles = 1000;
  /// Particles hit colliders and report it.
  bool collides = false;
  /// m; 0 casts rays, above 0 sweeps spheres.
  float particleRadius = 0.0f;
  /// Layer bits particles hit (layers.h); -1: every layer.
  int collisionLayers = -1;
  /// Particles hit triggers too.
  bool collidesWithTriggers = false;

  void play() { playing_ = true; }
  /// Stops emitting; particles already out live their lives.
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  /// Emits `count` particles at once, playing or not.
  void burst(int count);
  /// Takes every live particle away.
  void clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// One fixed step of `seconds`: moves, collides, ages and emits; appends to `hitObjects`
  /// each object hit this step, once. Run by the particle world.
  void advance(float seconds, PhysicsWorld* physics, std::vector<SceneObject*>& hitObjects);

  void onCreate() override;
  void onStart() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void emit(int count);
  /// Moves one particle along its step; true when it hit something.
  bool moveAndCollide(Particle& particle, float seconds, PhysicsWorld* obstacles,
                      std::vector<SceneObject*>& hitObjects) const;
  glm::vec3 emissionDirection();

  std::vector<Particle> particles_;
  Random random_;
  float emissionDebt_ = 0.0f;  // particles owed to the rate, carried between steps
  bool playing_ = false;
};

}  // namespace engine
