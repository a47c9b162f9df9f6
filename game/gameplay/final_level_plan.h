#pragma once
// A row of the campaign's last levels (final_levels.cpp): what the level switches on and what
// completes it.

#include "game/gameplay/completion_rules.h"
#include "game/gameplay/level_setups.h"

#include <vector>

namespace game {

struct FinalLevelPlan {
  int level;
  /// Indexes into FinalLevels::levels and FinalLevels::startingPoints.
  int levelRoot;
  int startPoint;
  /// HUD counters the level shows, set up as the City levels' are.
  std::vector<CounterSetup> counters;
  /// Met, the level completes 3 s later. Empty: the level's own content completes it.
  std::vector<CounterCondition> objective;
};

}  // namespace game
