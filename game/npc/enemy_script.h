#pragma once
// A civilian (or any walker) on a PathFollower, with an Animator carrying the bools "isRun"
// and "isDead". The scene tells it to start running (when the dinosaur comes near) and to
// die (when the dinosaur strikes it); from its death on it is stopped every frame.
//
// Running depends on the level: in some levels the civilian is already on its way and only
// speeds up to 3 units per second; in the others it starts its path at its configured speed.

#include "engine/core/component.h"

namespace game {

class EnemyScript : public engine::Component {
 public:
  bool isDead = false;

  void onFrame() override;

  void startRunning();
  void Death();
};

}  // namespace game
