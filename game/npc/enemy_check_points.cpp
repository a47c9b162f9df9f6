/*
 * Advances a route by one marker per arrival: the visitor's tag decides whether the contact
 * matters, and the marker's own tag whether it is also counted.
 */
#include "game/npc/enemy_check_points.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "game/gameplay/game_play_manager.h"
#include "game/npc/enemy_contract.h"

namespace game {

RAMPAGE_COMPONENT(EnemyCheckPoints) {
  d.field("nextCheckPoint", &EnemyCheckPoints::nextCheckPoint);
  d.field("gpm", &EnemyCheckPoints::gpm);
  d.field("enemyHitCount", &EnemyCheckPoints::enemyHitCount);
}

namespace {
constexpr int kArrivalsThatFail = 2;
}  // namespace

void EnemyCheckPoints::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

void EnemyCheckPoints::touchedBy(engine::SceneObject& other) {
  if (!other.compareTag(kRouteWalkerTag)) return;
  if (object().compareTag(kRouteMarkerTag)) {
    handOver();
  } else if (object().compareTag(kRouteFinishTag)) {
    enemyHitCount += 1;
    handOver();
    engine::logInfo("enemyHitCount: {}", enemyHitCount);
    // Tests for equality, so GameOver is called on the second arrival and not again on a third.
    // The count was raised before this, and gpm is needed only at this point.
    if (enemyHitCount == kArrivalsThatFail) gpm->GameOver();
  }
}

// A route without its next marker stops here, but the arrival still counts.
void EnemyCheckPoints::handOver() {
  // Off first, then on: a marker that names itself as the next one ends up active.
  object().setActive(false);
  if (nextCheckPoint) {
    nextCheckPoint->setActive(true);
  } else {
    engine::logError("EnemyCheckPoints.nextCheckPoint is empty (object {})", object().path());
  }
}

}  // namespace game
