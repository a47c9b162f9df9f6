#pragma once
// Scene wiring from a trigger to an operation: when a collider tagged `tag` begins to overlap
// this object, `operation` is called by name on the components of `target` (this object when
// empty). The levels use it to let the dinosaur's attack volume ("Hit") kill a terrorist
// (Terrorist.hitBody) or a civilian (EnemyScript.Death), and a civilian's wide alarm volume
// start it running when the dinosaur ("Player") comes near (EnemyScript.startRunning).
//
// Give an alarm volume a kinematic PhysicsBody of its own: a trigger without one belongs to
// the body above it, whose components hear its overlaps too.

#include "engine/core/component.h"

#include <string>

namespace game {

class TouchRelay : public engine::Component {
 public:
  std::string tag;
  std::string operation;
  engine::ObjectHandle target;

  void onTriggerEntered(engine::Collider& other) override;
};

}  // namespace game
