#pragma once
// A scrolling texture (water, a conveyor belt): the object's own copy of its material has its
// "_MainTex" offset set to (0, game time × scrollSpeed) every frame, so it stands still while
// the game is paused. The offset grows without bound; the texture repeats.

#include "engine/core/component.h"
#include "engine/materials/shape_renderer.h"

namespace game {

class TextureOffset : public engine::Component {
 public:
  /// Offset per second along the texture's second axis.
  float scrollSpeed = 0.5f;
  /// The object's own renderer, taken at start.
  engine::Handle<engine::ShapeRenderer> rend;

  void onStart() override;
  void onFrame() override;
};

}  // namespace game
