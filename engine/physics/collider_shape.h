#pragma once
// What a collider's shape is, in the collider's own units before its object's scale. The
// physics world builds its shapes from this and rebuilds them when it changes.

#include <glm/glm.hpp>

namespace engine {

struct ShapeSpec {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  glm::vec3 size{1.0f};  ///< box: full edge lengths, m
  float radius = 0.5f;   ///< sphere and capsule, m
  float height = 2.0f;   ///< capsule: end to end, caps included, m
  int axis = 1;          ///< capsule: 0 = X, 1 = Y, 2 = Z (local)

  bool operator==(const ShapeSpec&) const = default;
};

}  // namespace engine
