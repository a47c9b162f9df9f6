#include "game/world/target_marker.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "game/gameplay/completion_rules.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"
#include "game/world/camera_shake.h"
#include "game/world/destination_point.h"
#include "game/world/moving_target_kinds.h"

namespace game {

RAMPAGE_COMPONENT(TargetMarker) {}

namespace {

/// A vehicle counts in the City levels that show its kind's counter on the HUD, an animal
/// in the Jungle levels that ask for its kind.
bool countsInThisLevel(const DestinationPoint& target) {
  if (const VehicleKindRule* vehicle = target.vehicleKind()) {
    return GameConstants::activeMode == kCityMode && hudRowFor(*vehicle, GameConstants::activeLevel) != nullptr;
  }
  const unsigned kinds = target.animalKinds();
  if (kinds == 0) return true;
  if (GameConstants::activeMode != kJungleMode) return false;
  const JungleLevelCount* count = jungleLevelCount(GameConstants::activeLevel);
  return count != nullptr && (count->kinds & kinds) != 0;
}

/// The level's rule asks for no more of what `target` counts towards: the counter it raises
/// has reached the rule's number (one more would spoil a rule counted exactly).
bool kindIsDone(const DestinationPoint& target) {
  const VehicleKindRule* vehicle = target.vehicleKind();
  const int* counter = vehicle != nullptr ? vehicle->counter : &GameConstants::enemyAnimal;
  const CompletionRule* rule = completionRuleFor(GameConstants::activeMode, GameConstants::activeLevel);
  if (rule == nullptr) return false;
  for (const CounterCondition& condition : rule->conditions) {
    if (condition.counter == counter && *counter >= condition.target) return true;
  }
  return false;
}

}  // namespace

// The nearest target above the marker is the one it marks.
void TargetMarker::onStart() {
  for (engine::SceneObject* at = object().parent(); at != nullptr; at = at->parent()) {
    if (auto* building = at->getComponent<CameraShake>()) {
      building_.reset(building);
      break;
    }
    if (auto* moving = at->getComponent<DestinationPoint>()) {
      movingTarget_.reset(moving);
      if (!countsInThisLevel(*moving)) object().setActive(false);
      break;
    }
  }
}

void TargetMarker::onFrame() {
  if (!targetStands()) object().setActive(false);
}

bool TargetMarker::targetStands() const {
  if (const CameraShake* building = building_.get()) return !building->isSinking;
  if (const DestinationPoint* moving = movingTarget_.get()) return !moving->oneTimeCheck && !kindIsDone(*moving);
  return true;
}

}  // namespace game
