#pragma once
// How particles look as they age: a tint, colour and size keys spread evenly from birth to
// death, and how much of their light glows. Emitters own theirs; particles left behind by a
// removed emitter carry a copy.

#include "engine/particles/particle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// m across, at the particle's age: its start size times the keys (empty: it grows from 1 to 1.5).
float particleSizeAt(const Particle& particle, const std::vector<float>& sizeKeys);
/// The colour at the particle's age: `tint` times the keys (empty: `tint`, fading out over the
/// last 30 % of the life).
glm::vec4 particleColourAt(const Particle& particle, glm::vec4 tint, const std::vector<glm::vec4>& colourKeys);

struct ParticleLook {
  glm::vec4 color{1.0f};
  std::vector<float> sizeOverLife;
  std::vector<glm::vec4> colorOverLife;
  float glow = 0.0f;

  float sizeOf(const Particle& particle) const { return particleSizeAt(particle, sizeOverLife); }
  glm::vec4 colorOf(const Particle& particle) const { return particleColourAt(particle, color, colorOverLife); }
};

}  // namespace engine
