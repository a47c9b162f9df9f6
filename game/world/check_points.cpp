/*
 * Moves a loop of lap markers forward as the player touches them, keeping the lap count in
 * GameConstants::hitCount, which the fires of a level also raise. Touching a marker of either role
 * hands over to the next one; the finish also writes the count and ends the level.
 */
#include "game/world/check_points.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"
#include "game/state/game_constants.h"

#include <fmt/format.h>

namespace game {

RAMPAGE_COMPONENT(CheckPoints) {
  d.field("nextCheckPoint", &CheckPoints::nextCheckPoint);
  d.field("gpm", &CheckPoints::gpm);
  d.field("text", &CheckPoints::text);
}

namespace {
constexpr int kLaps = 2;
}  // namespace

void CheckPoints::onTriggerEntered(engine::Collider& other) { passedBy(other.object()); }

void CheckPoints::passedBy(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (object().compareTag("checkPoint")) {
    handOver();
    return;
  }
  if (!object().compareTag("Finish")) return;
  GameConstants::hitCount += 1;
  handOver();
  text->setText(fmt::format("{} / {}", GameConstants::hitCount, kLaps));
  engine::logInfo("hitcount: {}", GameConstants::hitCount);
  // Tested for equality, so a third crossing would not complete the level again.
  if (GameConstants::hitCount == kLaps) gpm->LevelComplete();
}

void CheckPoints::handOver() {
  // Off before on, so a marker that names itself as the next ends up active.
  object().setActive(false);
  nextCheckPoint->setActive(true);
}

}  // namespace game
