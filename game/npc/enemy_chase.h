#pragma once
// How a melee enemy (EnemyAI on the same object) goes for the dinosaur once it is aware of
// it: it walks at the dinosaur's body at `speed`, turning to face it, until it stands within
// `reach` (a punch's length) or something solid is in its way, and its `distance` reads how far away the dinosaur is.
// Unaware, it stands guard; dead, it stops. It walks by itself rather than through the enemy's NavigationAgent, whose
// stopping distance the enemy sets to 18 units once close: in this game's metres that is across a street, and a punch
// needs the enemy at arm's length.

#include "engine/core/component.h"
#include "game/npc/dinosaur_lookup.h"

#include <glm/glm.hpp>

namespace game {

class EnemyChase : public engine::Component {
 public:
  /// Units per second.
  float speed = 3.2f;
  /// Units from the dinosaur's centre at which the enemy stops and fights.
  float reach = 2.6f;
  /// Degrees per second of turning towards the dinosaur.
  float turnRate = 360.0f;

  void onFrame() override;

 private:
  bool blocked(glm::vec3 ahead) const;
  DinosaurLookup dinosaur_;
};

}  // namespace game
