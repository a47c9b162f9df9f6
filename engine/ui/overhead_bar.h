#pragma once
// Shows the Slider on its object as a small bar in the world: `height` metres above the
// object, always facing the camera and `size` metres large, so it shrinks with distance like
// the world around it (an enemy's health over its head). It is drawn over the 3D view and
// under the HUD, from the player's camera; not behind that camera, not while the object or
// this component is switched off, and, with `hideWhenEmpty`, not once the slider is at its
// minimum (the enemy is dead). Only the renderer reads it.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class OverheadBar : public Component {
 public:
  /// Metres above the object's origin, along the world's up.
  float height = 2.2f;
  /// Width and height in metres.
  glm::vec2 size{1.0f, 0.14f};
  /// The filled share's colour.
  glm::vec4 color{0.85f, 0.15f, 0.1f, 1.0f};
  bool hideWhenEmpty = true;
};

}  // namespace engine
