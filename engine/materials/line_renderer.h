#pragma once
// Draws a straight line between two points as a thin glowing bar: a laser, a tracer, a
// tether. The points are in the object's local space, so a line on a gun follows the gun.
// The renderer reads it; the simulation never depends on it.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class LineRenderer : public Component {
 public:
  /// The two ends, in the object's local space.
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f, 0.0f, 1.0f};
  /// Thickness of the bar, metres.
  float width = 0.05f;
  glm::vec4 color{1.0f, 0.2f, 0.1f, 1.0f};

  /// The ends in world space.
  glm::vec3 worldStart() const;
  glm::vec3 worldEnd() const;
};

}  // namespace engine
