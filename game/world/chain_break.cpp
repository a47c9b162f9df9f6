/*
 * Turns a broken joint into one shared flag plus a log entry, so further breaks change nothing
 * more.
 */
#include "game/world/chain_break.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

namespace game {

RAMPAGE_COMPONENT(ChainBreak) {}

void ChainBreak::onJointBroken(float breakForce) {
  GameConstants::isLevelFail = true;
  engine::logInfo("chain broke: {}", breakForce);
}

}  // namespace game
