#pragma once
// Runs the scene's particle emitters at the fixed physics rate, after the physics world's
// step and reports, and hands out their particle-hit reports (particle_emitter.h).

#include "engine/core/scene_system.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleEmitter;
class Scene;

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

  void physicsStep(float seconds) override;
  /// After the physics world (0).
  int order() const override { return 10; }

 private:
  Scene& scene_;
  std::vector<ParticleEmitter*> emitters_;  // in the order they were switched on
  std::uint64_t seeds_ = 0;
};

}  // namespace engine
