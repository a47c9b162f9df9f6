#pragma once
// A pulse between two sizes: the object's scale moves at `speed` (scale units per second,
// straight-line) towards `targetScale`; on reaching it the factor steps down, and on being
// back at its scene scale it steps up, each step clamped to [minSize, maxSize]. With the
// defaults it swings between 1 and 1.15 times its scene scale.
//
// With a minSize other than 1 the pulse sticks at minSize: the step up only comes at the
// scene scale itself, which the shrink then never reaches.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace game {

class ScalingObject : public engine::Component {
 public:
  float startSize = 1.0f;
  float minSize = 1.0f;
  float maxSize = 1.15f;
  /// Scale units per second.
  float speed = 0.5f;
  glm::vec3 targetScale{0.0f};
  /// The scene's scale, taken at start.
  glm::vec3 baseScale{0.0f};
  float currScale = 0.0f;

  void onStart() override;
  void onFrame() override;

  /// Steps the factor one up or down, clamped, and aims at it.
  void ChangeSize(bool bigger);
};

}  // namespace game
