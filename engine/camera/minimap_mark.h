#pragma once
// Shows where its object is on the minimap: a round dot of `color`, `size` reference pixels
// across, drawn over the map picture. A mark beyond the map's edge sits on the rim, on the
// side where it lies, so the player knows which way to go. Only the renderer reads it.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class MinimapMark : public Component {
 public:
  glm::vec4 color{1.0f, 0.8f, 0.1f, 1.0f};
  /// Reference pixels across (the 1280 x 720 layout).
  float size = 14.0f;
};

}  // namespace engine
