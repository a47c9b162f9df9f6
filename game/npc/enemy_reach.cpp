/*
 * Passes the player's contacts to the nearest EnemyAI found by climbing from this object's parent,
 * and drops them if no ancestor has one.
 */
#include "game/npc/enemy_reach.h"

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "game/npc/enemy_ai.h"
#include "game/player/dinosaur_rig.h"

namespace game {

RAMPAGE_COMPONENT(EnemyReach) {}

void EnemyReach::onTriggerEntered(engine::Collider& other) {
  if (!other.object().compareTag(kPlayerTag)) return;
  for (engine::SceneObject* up = object().parent(); up != nullptr; up = up->parent()) {
    if (auto* enemy = up->getComponent<EnemyAI>()) {
      enemy->touchedBy(other.object());
      return;
    }
  }
}

}  // namespace game
