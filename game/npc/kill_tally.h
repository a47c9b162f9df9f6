#pragma once
// The count of a level whose objective is people: the terrorists (Terrorist) or civilians
// (EnemyScript) below this object that are dead. Each frame it writes the count into its level
// counter of GameConstants (`counter`: "terrorists" or "civilians") and, when it changes, into
// its HUD counter (`panel`, "3 / 7"), which it switches on when it starts. The level's row
// (final_levels.cpp) completes the level on that counter.

#include "engine/core/component.h"

#include <string>

namespace game {

class KillTally : public engine::Component {
 public:
  /// "terrorists" counts Terrorists, "civilians" EnemyScripts.
  std::string counter = "terrorists";
  /// The HUD counter; its first text reads the count and `suffix`.
  engine::ObjectHandle panel;
  std::string suffix = " / 7";
  /// Dead so far.
  int kills = 0;

  void onStart() override;
  void onFrame() override;

 private:
  int countDead() const;
  int* levelCounter() const;
  void show();
};

}  // namespace game
