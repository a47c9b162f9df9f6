#pragma once
// One particle, as the emitter simulates it and a renderer may draw it. World space.

#include <glm/glm.hpp>

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};  ///< m
  glm::vec3 velocity{0.0f};  ///< m/s
  float age = 0.0f;          ///< s since it was emitted
  float lifetime = 1.0f;     ///< s it lives in all
  float size = 0.2f;         ///< m across at birth; the emitter's size over life scales it
  float seed = 0.0f;         ///< 0..1, drawn at birth: tells one puff's look from another's
};

}  // namespace engine
