#pragma once
// A particle emitter: sprays particles from its object along the object's forward axis (+Z)
// in a cone, at a rate while playing and in bursts on demand. Particles live in world space
// and move at the fixed physics rate, so they stand still while the game is paused.
//
// When the emitter's object is removed (a wreck taken away), the particles already out live
// their lives on in the particle world: the smoke of a removed car drifts off, not vanishes.
// Switching the emitter off hides and holds them instead.
//
// Gravity (negative for what rises: flames, smoke) and drag shape their flight: dust thrown
// up by a falling building billows out, slows in the air and settles; smoke climbs to the
// speed where its lift and its drag balance. Size and colour change over each particle's life
// by keys spread evenly from birth to death, so a flame can be born yellow, redden and die as
// a wisp. The look is the emitter's; the renderer only reads it.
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
#include "engine/particles/particle_look.h"

#include <glm/glm.hpp>

#include <optional>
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
  /// m across at birth, for drawing.
  float startSize = 0.2f;
  glm::vec4 color{1.0f};
  /// How much each particle's start size, start speed and lifetime differ from the settings
  /// above, as shares (0.3: anywhere from 70 % to 130 %).
  float sizeVariation = 0.0f;
  float speedVariation = 0.0f;
  float lifetimeVariation = 0.0f;
  /// Size over life: multipliers of a particle's start size, spread evenly from birth to
  /// death and blended between. Empty: it grows from 1 to 1.5.
  std::vector<float> sizeOverLife;
  /// Colour over life: keys spread evenly from birth to death, blended between and tinted by
  /// `color`. Empty: `color`, fading out over the last 30 % of the life.
  std::vector<glm::vec4> colorOverLife;
  /// Share of a particle's light that adds to what lies behind it, as flames and sparks do,
  /// instead of covering it, as smoke and dust do: 0 to 1.
  float glow = 0.0f;
  /// Share of its velocity a particle loses per second in the air; 0 keeps it.
  float drag = 0.0f;
  /// Edges of a box centred on the object, in its axes, that particles start in; 0 at its origin.
  glm::vec3 emitBoxSize{0.0f};
  /// Particles emitted at once each time it starts playing.
  int burstOnPlay = 0;
  /// s it plays once started, then it stops by itself; 0 plays until stopped.
  float duration = 0.0f;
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

  /// Starts emitting, with `burstOnPlay` particles at once, for `duration` if one is set.
  void play();
  /// Stops emitting; particles already out live their lives.
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  /// Emits `count` particles at once, playing or not.
  void burst(int count);
  /// Takes every live particle away.
  void clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// m across, at the particle's age.
  float sizeOf(const Particle& particle) const;
  /// The colour with its opacity, at the particle's age.
  glm::vec4 colorOf(const Particle& particle) const;
  /// A copy of how its particles look, for those it leaves behind.
  ParticleLook look() const;

  /// One fixed step of `seconds`: moves, collides, ages and emits; appends to `hitObjects`
  /// each object hit this step, once. Run by the particle world.
  void advance(float seconds, PhysicsWorld* physics, std::vector<SceneObject*>& hitObjects);

  void onCreate() override;
  void onStart() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void emit(int count);
  Particle newParticle(glm::vec3 origin, float life);
  /// `value` changed by up to `share` of it either way.
  float varied(float value, float share);
  /// Moves one particle along its step; true when it hit something.
  bool moveAndCollide(Particle& particle, float seconds, PhysicsWorld* obstacles,
                      std::vector<SceneObject*>& hitObjects) const;
  glm::vec3 emissionDirection();

  std::vector<Particle> particles_;
  // Seeded once, when the emitter is made in its scene (a source's seeding fills some 2.5 KB
  // of state: made with the emitter and seeded again, it cost a level's start twice that).
  std::optional<Random> random_;
  Random& random();
  float emissionDebt_ = 0.0f;  // particles owed to the rate, carried between steps
  float playedFor_ = 0.0f;     // s since it last started playing
  bool playing_ = false;
};

}  // namespace engine
