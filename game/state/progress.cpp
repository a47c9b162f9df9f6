#include "game/state/progress.h"

#include "game/state/game_constants.h"

#include <limits>

namespace game {
namespace {
// Level selection reads a missing key as "level 1 open"; the unlock step reads it as "nothing
// completed yet", so completing level 1 on a fresh store saves 2.
constexpr int kSelectionDefault = 1;
constexpr int kUnlockStepDefault = 0;
constexpr int kRatePanelEvery = 3;
constexpr int kRated = 1;
}  // namespace

std::string unlockKeyOf(int mode) {
  switch (mode) {
    case kCityMode: return GameConstants::cityUnlockedLevels;
    case kJungleMode: return GameConstants::jungleUnlockedLevels;
    default: return {};
  }
}

void writeFirstRunDefaults(engine::ProgressStore& store) {
  for (int mode : {kCityMode, kJungleMode}) {
    if (!store.hasKey(unlockKeyOf(mode))) store.setInt(unlockKeyOf(mode), kSelectionDefault);
  }
}

void unlockNextLevel(engine::ProgressStore& store) {
  std::string key = unlockKeyOf(GameConstants::activeMode);
  if (key.empty()) return;
  int completed = GameConstants::activeLevel;
  int highestUnlocked = store.getInt(key, kUnlockStepDefault);
  // A level number set from outside may be the largest int: there is nothing past it to open.
  int next = completed < std::numeric_limits<int>::max() ? completed + 1 : completed;
  GameConstants::activeLevel = next;
  if (completed >= highestUnlocked) {
    store.setInt(key, next);
    store.flush();
  }
}

bool isLevelUnlocked(const engine::ProgressStore& store, int mode, int level) {
  std::string key = unlockKeyOf(mode);
  return !key.empty() && store.getInt(key, kSelectionDefault) >= level;
}

bool isLockIconHidden(const engine::ProgressStore& store, int mode, int iconIndex) {
  std::string key = unlockKeyOf(mode);
  return !key.empty() && iconIndex < store.getInt(key, kSelectionDefault);
}

bool takeRatePanelTurn(const engine::ProgressStore& store) {
  if (GameConstants::rateUsCount != kRatePanelEvery - 1) {
    ++GameConstants::rateUsCount;
    return false;
  }
  GameConstants::rateUsCount = 0;
  return store.getInt(GameConstants::rateUs, 0) != kRated;
}

void rememberGameRated(engine::ProgressStore& store) {
  store.setInt(GameConstants::rateUs, kRated);
  store.flush();
}

}  // namespace game
