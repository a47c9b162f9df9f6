#pragma once
// The rules of saved progress: which key holds a mode's unlocked levels, the first-run
// defaults, the unlock step run when a level is completed or skipped, the lock test of level
// selection, and the gate that offers the rate panel every third completion.
//
// Saved keys, all integers (their names are the fields of GameConstants):
//   "cityUnlockedLevels", "jungleUnlockedLevels"  highest selectable level of the mode, 1-8
//   "privacy"                                      1 once the privacy policy was accepted
//   "rateUs"                                       1 once the player rated the game from play

#include "engine/store/progress_store.h"

#include <string>

namespace game {

inline constexpr int kCityMode = 1;
inline constexpr int kJungleMode = 2;

/// The saved key of `mode`'s unlocked levels; empty for a mode other than City or Jungle.
std::string unlockKeyOf(int mode);

/// Writes 1 to each mode's key that is absent (the main menu, on creation; not flushed).
void writeFirstRunDefaults(engine::ProgressStore& store);

/// The unlock step: advances GameConstants::activeLevel past the level just completed (or
/// skipped) and, when that level was the highest unlocked one of the mode, saves the next
/// level number and flushes. Replaying a lower level leaves the store alone; a mode other
/// than City or Jungle changes nothing.
void unlockNextLevel(engine::ProgressStore& store);

/// Level selection's lock test: `level` (1-based) of `mode` may be started.
bool isLevelUnlocked(const engine::ProgressStore& store, int mode, int level);
/// Level selection's lock icons: icon `iconIndex` (0-based) of `mode` is hidden.
bool isLockIconHidden(const engine::ProgressStore& store, int mode, int iconIndex);

/// The rate-panel gate, run once per completion: true when the rate panel is to open now.
/// Every third call resets the completion count; the panel opens then unless the player has
/// already rated the game.
bool takeRatePanelTurn(const engine::ProgressStore& store);

/// Silences the rate panel for good (the player pressed rate during play); flushed.
void rememberGameRated(engine::ProgressStore& store);

}  // namespace game
