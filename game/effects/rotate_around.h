#pragma once
// Circles a point fixed at start (where `target` stood then), about the world's vertical, at
// 20 × speedMod degrees per second of game time (200 by default). It faces the point at start.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace game {

class RotateAround : public engine::Component {
 public:
  /// Whose position becomes the pivot at start.
  engine::ObjectHandle target;
  float speedMod = 10.0f;
  /// The pivot, world position.
  glm::vec3 point{0.0f};

  void onStart() override;
  void onFrame() override;
};

}  // namespace game
