#include "game/gameplay/completion_rules.h"

#include "game/state/game_constants.h"
#include "game/state/progress.h"

#include <algorithm>

namespace game {
namespace {

constexpr const int* buildings = &GameConstants::enemyBuilding;
constexpr const int* cars = &GameConstants::enemyTraffic;
constexpr const int* boats = &GameConstants::enemyBoat;
constexpr const int* tanks = &GameConstants::enemyTank;
constexpr const int* animals = &GameConstants::enemyAnimal;
constexpr Comparison exactly = Comparison::Exactly;
constexpr Comparison atLeast = Comparison::AtLeast;

// City level 4 needs two cars, which the level loader counts when it sets the level up, so
// only its boat is left to the player. Jungle level 6 completes at 5 animals though its HUD
// counter shows a target of 7; Jungle level 7 at 11 though the HUD starts at 16.
const std::vector<CompletionRule> kRules = {
    {kCityMode, 1, {{buildings, exactly, 1}}},
    {kCityMode, 2, {{buildings, exactly, 1}, {cars, atLeast, 1}}},
    {kCityMode, 3, {{buildings, exactly, 1}, {cars, atLeast, 2}}},
    {kCityMode, 4, {{cars, atLeast, 2}, {boats, exactly, 1}}},
    {kCityMode, 5, {{buildings, exactly, 1}, {boats, exactly, 1}, {cars, atLeast, 1}}},
    {kCityMode, 6, {{tanks, exactly, 3}, {buildings, exactly, 3}, {cars, atLeast, 7}}},
    {kCityMode, 7, {{tanks, exactly, 3}, {buildings, exactly, 5}, {cars, atLeast, 10}, {boats, exactly, 2}}},
    {kJungleMode, 1, {{animals, exactly, 1}}},
    {kJungleMode, 2, {{animals, exactly, 1}}},
    {kJungleMode, 3, {{animals, exactly, 1}}},
    {kJungleMode, 4, {{animals, exactly, 2}}},
    {kJungleMode, 5, {{animals, exactly, 2}}},
    {kJungleMode, 6, {{animals, exactly, 5}}},
    {kJungleMode, 7, {{animals, exactly, 11}}},
};

bool conditionHolds(const CounterCondition& condition) {
  int value = *condition.counter;
  return condition.comparison == Comparison::Exactly ? value == condition.target : value >= condition.target;
}

}  // namespace

bool CompletionRule::holds() const { return std::all_of(conditions.begin(), conditions.end(), conditionHolds); }

const CompletionRule* completionRuleFor(int mode, int level) {
  auto found = std::find_if(kRules.begin(), kRules.end(),
                            [&](const CompletionRule& rule) { return rule.mode == mode && rule.level == level; });
  return found == kRules.end() ? nullptr : &*found;
}

}  // namespace game
