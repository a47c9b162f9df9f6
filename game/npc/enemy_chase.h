#pragma once
// How a melee enemy (EnemyAI on the same object) goes for the dinosaur once it is aware of it:
// its NavigationAgent heads for the dinosaur's body (the active object tagged "Player" with a
// character motor), and the enemy's `distance` reads how far away the dinosaur is, so it
// stands and fights within 18 units. Until it is aware, it stands guard; dead, it stops.

#include "engine/core/component.h"

namespace game {

class EnemyChase : public engine::Component {
 public:
  /// Seconds between two looks for the dinosaur while none is found.
  float searchInterval = 0.5f;

  void onFrame() override;

 private:
  engine::SceneObject* dinosaur();
  engine::ObjectHandle dinosaur_;
  float nextSearch_ = 0.0f;
};

}  // namespace game
