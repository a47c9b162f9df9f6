/*
 * Swaps the challenge's level, mode and character into the global GameConstants at start and puts
 * the saved values back on removal.
 */
#include "game/challenges/challenge_set_up.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

namespace game {

RAMPAGE_COMPONENT(ChallengeSetUp) {
  d.field("activeLevel", &ChallengeSetUp::activeLevel);
  d.field("activeMode", &ChallengeSetUp::activeMode);
  d.field("activeCharacter", &ChallengeSetUp::activeCharacter);
  d.operation("chooseCharacter", &ChallengeSetUp::chooseCharacter);
  d.operation("toExtras", &ChallengeSetUp::toExtras);
  // Before the gameplay manager (-100), which reads the level at its start.
  d.startOrder(-200);
}

void ChallengeSetUp::onStart() {
  // Must come before the writes below, or the challenge's own values would be saved as the
  // player's.
  players_ = Choices{GameConstants::activeLevel, GameConstants::activeMode, GameConstants::activeCharacter};
  GameConstants::activeLevel = activeLevel;
  GameConstants::activeMode = activeMode;
  if (activeCharacter != 0) GameConstants::activeCharacter = activeCharacter;
}

void ChallengeSetUp::onRemoved() {
  // Empty if onStart() never ran; there is then nothing to put back.
  if (!players_) return;
  GameConstants::activeLevel = players_->level;
  GameConstants::activeMode = players_->mode;
  GameConstants::activeCharacter = players_->character;
}

// Lasts as long as this component: onRemoved() replaces it with the character saved at start.
void ChallengeSetUp::chooseCharacter(int character) { GameConstants::activeCharacter = character; }

void ChallengeSetUp::toExtras() {
  runtime().clock().setTimeScale(1.0f);
  runtime().loadScene("Extras");
}

}  // namespace game
