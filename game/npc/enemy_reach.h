#pragma once
// The space round a melee enemy in which the dinosaur's body counts as a contact: a trigger
// on a child of the enemy, with a kinematic body of its own, that hands the dinosaur's
// entries ("Player") to the EnemyAI above it. The enemy's own solid collider hears the
// dinosaur's attack volume and stops missiles; this one only lets the dinosaur walk into a
// punch, without counting a strike twice.

#include "engine/core/component.h"

namespace game {

class EnemyReach : public engine::Component {
 public:
  void onTriggerEntered(engine::Collider& other) override;
};

}  // namespace game
