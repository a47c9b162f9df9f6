/*
 * Polls a global flag in onFrame and, on the first frame it is true, applies both lists once;
 * done_ then turns later frames into an early return.
 */
#include "game/world/objective_stage_watch.h"

#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

namespace game {

RAMPAGE_COMPONENT(ObjectiveStageWatch) {
  d.field("switchOff", &ObjectiveStageWatch::switchOff);
  d.field("switchOn", &ObjectiveStageWatch::switchOn);
}

void ObjectiveStageWatch::onFrame() {
  if (done_ || !GameConstants::firstObjectiveCleared) return;
  done_ = true;
  for (auto& off : switchOff) off->setActive(false);
  for (auto& on : switchOn) on->setActive(true);
}

}  // namespace game
