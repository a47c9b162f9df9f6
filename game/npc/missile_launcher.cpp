/*
 * Repeats a timed check that finds the nearest tagged enemy and, if it is close enough, creates
 * one missile facing it. launch() is both the timer's callback and what sets the timer again, so
 * onStart() only has to begin the chain.
 */
#include "game/npc/missile_launcher.h"

#include "engine/core/object_copy.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rotation_math.h"
#include "game/npc/enemy_contract.h"

#include <glm/gtx/norm.hpp>

namespace game {

RAMPAGE_COMPONENT(MissileLauncher) {
  d.field("missile", &MissileLauncher::missile);
  d.field("muzzle", &MissileLauncher::muzzle);
  d.field("interval", &MissileLauncher::interval);
  d.field("reach", &MissileLauncher::reach);
  d.field("launched", &MissileLauncher::launched);
  // callLater() refers to this operation by its text, so the two names must stay the same.
  d.operation("launch", &MissileLauncher::launch);
}

void MissileLauncher::onStart() { callLater("launch", interval); }

// The next launch is scheduled first, so a broken template cannot stop the post.
void MissileLauncher::launch() {
  callLater("launch", interval);
  const glm::vec3 from = muzzle ? muzzle->transform().position() : object().transform().position();
  engine::SceneObject* nearest = nullptr;
  // Squaring the reach once avoids square roots: 30 units gives 900, and an enemy at exactly 30
  // still counts because the test is <=.
  float nearestSquared = reach * reach;
  for (engine::SceneObject* enemy : scene().findAllWithTag(kEnemyTag)) {
    const float squared = glm::distance2(enemy->transform().position(), from);
    if (squared <= nearestSquared) {
      nearest = enemy;
      nearestSquared = squared;
    }
  }
  if (nearest == nullptr) return;
  engine::copyObject(*missile, from, engine::lookRotation(nearest->transform().position() - from));
  // Counted after the copy, so a launch that fails there is not included.
  launched += 1;
}

}  // namespace game
