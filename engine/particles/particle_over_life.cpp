// How a particle looks as it ages: its size and colour, from keys over its life.

#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_look.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Without keys, particles grow by half and fade out over the last part of their lives.
constexpr float kPlainGrowth = 0.5f;
constexpr float kPlainFadeShare = 0.3f;

float lifeShare(const Particle& p) { return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f; }

/// The keys spread evenly over [0, 1], blended at `t`.
template <typename T>
T sampleKeys(const std::vector<T>& keys, float t) {
  if (keys.size() == 1) return keys.front();
  const float at = t * static_cast<float>(keys.size() - 1);
  const std::size_t below = std::min(static_cast<std::size_t>(at), keys.size() - 2);
  const float blend = at - static_cast<float>(below);
  return keys[below] + (keys[below + 1] - keys[below]) * blend;
}

}  // namespace

float particleSizeAt(const Particle& p, const std::vector<float>& sizeKeys) {
  const float t = lifeShare(p);
  const float scale = sizeKeys.empty() ? 1.0f + kPlainGrowth * t : sampleKeys(sizeKeys, t);
  return p.size * std::max(scale, 0.0f);
}

glm::vec4 particleColourAt(const Particle& p, glm::vec4 tint, const std::vector<glm::vec4>& colourKeys) {
  const float t = lifeShare(p);
  if (colourKeys.empty()) {
    const float fade = std::clamp((1.0f - t) / kPlainFadeShare, 0.0f, 1.0f);
    return {glm::vec3(tint), tint.a * fade};
  }
  return glm::clamp(tint * sampleKeys(colourKeys, t), glm::vec4(0.0f), glm::vec4(1.0f));
}

float ParticleEmitter::sizeOf(const Particle& p) const { return particleSizeAt(p, sizeOverLife); }

glm::vec4 ParticleEmitter::colorOf(const Particle& p) const { return particleColourAt(p, color, colorOverLife); }

ParticleLook ParticleEmitter::look() const { return {color, sizeOverLife, colorOverLife, glow}; }

}  // namespace engine
