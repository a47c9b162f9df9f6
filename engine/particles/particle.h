#pragma once
// One particle, as the emitter simulates it and a renderer may draw it. World space.

#include <glm/glm.hpp>

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};  ///< m
  glm::vec3 velocity{0.0f};  ///< m/s
  float age = 0.0f;          ///< s since it was emitted
  float lifetime = 1.0f;     ///< s it lives in all
};

}  // namespace engine
