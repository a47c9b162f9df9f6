/*
 * Reads which people a level's objective still asks for and tells the living from the dead.
 * LevelTargets::needs() turns to finalLevelNeeds() when the level has no completion rule; its
 * candidate list is built with isPersonComponent(), and livingPersonKind() then decides which
 * candidates are targets now.
 */
#include "app/autoplay/people_targets.h"

#include "app/autoplay/component_type.h"
#include "game/gameplay/final_level_plan.h"
#include "game/gameplay/final_levels.h"
#include "game/npc/enemy_script.h"
#include "game/npc/terrorist.h"
#include "game/state/game_constants.h"

namespace autoplay {

namespace {

std::optional<TargetKind> kindOfPeopleCounter(const int* counter) {
  if (counter == &GameConstants::enemyTerrorist) return TargetKind::Terrorist;
  if (counter == &GameConstants::enemyCivilian) return TargetKind::Civilian;
  return std::nullopt;
}

}  // namespace

std::vector<Need> finalLevelNeeds() {
  std::vector<Need> out;
  const game::FinalLevelPlan* plan = game::FinalLevels::planFor(GameConstants::activeLevel);
  if (plan == nullptr) return out;
  for (const auto& condition : plan->objective) {
    auto kind = kindOfPeopleCounter(condition.counter);
    // Conditions on other counters are skipped; if that leaves the list empty,
    // LevelTargets::needs() asks for the exit instead.
    if (!kind) continue;
    out.push_back({*kind, *condition.counter, condition.target, condition.comparison == game::Comparison::Exactly});
  }
  return out;
}

bool isPersonComponent(const engine::Component& component) {
  return isA<game::Terrorist>(component) || isA<game::EnemyScript>(component);
}

std::optional<TargetKind> livingPersonKind(const engine::SceneObject& object) {
  if (const auto* terrorist = object.getComponent<game::Terrorist>()) {
    // A dead terrorist ends the search here, even if the object has an EnemyScript too.
    if (!terrorist->isDead) return TargetKind::Terrorist;
    return std::nullopt;
  }
  if (const auto* civilian = object.getComponent<game::EnemyScript>()) {
    if (!civilian->isDead) return TargetKind::Civilian;
  }
  return std::nullopt;
}

}  // namespace autoplay
