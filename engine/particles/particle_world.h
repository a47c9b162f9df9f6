#pragma once
// Runs the scene's particle emitters at the fixed physics rate, after the physics world's
// step and reports, and hands out their particle-hit reports (particle_emitter.h). Particles
// of emitters that are removed live on here until they die of age, flying as they did but
// hitting nothing.

#include "engine/core/scene_system.h"
#include "engine/particles/particle_look.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleEmitter;
class Scene;

/// Particles a removed emitter left behind, with how they fly and look.
struct LeftoverParticles {
  std::vector<Particle> particles;
  ParticleLook look;
  glm::vec3 pull{0.0f};  ///< m/s² of gravity times the emitter's scale
  float drag = 0.0f;     ///< share of velocity lost per second
};

class ParticleWorld : public SceneSystem {
 public:
  explicit ParticleWorld(Scene& scene) : scene_(scene) {}

  /// The particle world of `scene`, created on first use.
  static ParticleWorld& of(Scene& scene);

  void add(ParticleEmitter& emitter);
  void remove(ParticleEmitter& emitter);
  /// A seed for a new emitter's random source: the game's seed and the emitter's turn, so
  /// that a run repeats and emitters do not share draws.
  std::uint64_t nextSeed();

  const std::vector<LeftoverParticles>& leftovers() const { return leftovers_; }

  void physicsStep(float seconds) override;
  /// A removed emitter's particles stay here.
  void componentRemoved(Component& component) override;
  /// After the physics world (0).
  int order() const override { return 10; }

 private:
  Scene& scene_;
  std::vector<ParticleEmitter*> emitters_;  // in the order they were switched on
  std::uint64_t seeds_ = 0;
  std::vector<LeftoverParticles> leftovers_;
};

}  // namespace engine
