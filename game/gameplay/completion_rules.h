#pragma once
// When a level is complete: one rule per mode and level, tested every frame by the gameplay
// manager against the level counters of GameConstants. A rule holds when every one of its
// conditions does. There is no rule for levels above 7 or for another mode: such a level
// only ends by failing.

#include <vector>

namespace game {

enum class Comparison {
  Exactly,  ///< the counter equals the target (one seen past it between frames never completes)
  AtLeast,
};

struct CounterCondition {
  const int* counter;  ///< one of the level counters of GameConstants
  Comparison comparison;
  int target;
};

struct CompletionRule {
  int mode;
  int level;
  std::vector<CounterCondition> conditions;

  bool holds() const;
};

/// The rule of `mode` and `level`; null when there is none.
const CompletionRule* completionRuleFor(int mode, int level);

}  // namespace game
