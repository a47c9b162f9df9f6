#pragma once
// The set-up of a challenge scene, as data in the scene: the level and mode the challenge
// plays as, so the per-level rules of its scripted sequences apply (the fire's and the
// truck's), and, where it matters, the active character (the construction site's machine).
// It writes them into GameConstants when the scene starts, before the gameplay manager's own
// level start, so a restart or a reload plays the same challenge again.
//
// Challenges play in a mode of their own (3 by default), not City or Jungle: no campaign
// completion rule applies, the objective text is the scene's own, the timer runs from the
// scene's limit, and completing a challenge unlocks nothing in the campaign's saved progress.
// When the challenge scene goes, the player's own choices come back, so the menus and the
// campaign carry on from them as if the challenge had not been played.

#include "engine/core/component.h"

#include <optional>

namespace game {

/// The mode challenge scenes play as.
inline constexpr int kChallengeMode = 3;

class ChallengeSetUp : public engine::Component {
 public:
  int activeLevel = 1;
  int activeMode = kChallengeMode;
  /// 0 keeps the player's choice.
  int activeCharacter = 0;

  void onStart() override;
  void onRemoved() override;

  /// Writes the active character (a machine picker's buttons).
  void chooseCharacter(int character);
  /// Back to the extras screen, the list of challenges.
  void toExtras();

 private:
  struct Choices {
    int level, mode, character;
  };
  std::optional<Choices> players_;  // what the player had chosen before the challenge
};

}  // namespace game
