/*
 * Carries out a one-time death: the isDead flag goes up before anything else, so repeated hits
 * return early, and the blood, the Animator and the PathFollower are each handled only if present.
 */
#include "game/npc/terrorist.h"

#include "engine/animation/animator.h"
#include "engine/core/type_registry.h"
#include "engine/motion/path_follower.h"
#include "game/npc/enemy_contract.h"

namespace game {

RAMPAGE_COMPONENT(Terrorist) {
  d.field("isDead", &Terrorist::isDead);
  d.field("blood", &Terrorist::blood);
  d.operation("hitBody", &Terrorist::hitBody);
}

// The terrorist is dead whatever of its scene parts is missing.
void Terrorist::hitBody() {
  if (isDead) return;
  isDead = true;
  if (blood) blood->setActive(true);
  if (auto* animator = object().getComponent<engine::Animator>()) animator->setBool(std::string(kDeadBool), true);
  if (auto* follower = object().getComponent<engine::PathFollower>()) follower->stop();
}

}  // namespace game
