#pragma once
// Faces `target` every frame: forward at its position, the world's up as up.

#include "engine/core/component.h"

namespace game {

class MyLookAt : public engine::Component {
 public:
  engine::ObjectHandle target;

  void onFrame() override;
};

}  // namespace game
