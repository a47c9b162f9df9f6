/*
 * Checks levels against stored progress and loads the chosen one behind a loading screen.
 * selectLevel tests the lock, records the level and calls LoadScreen, which starts the load and
 * books the ad at 1.5 s and the loadedScreen routine at 2.5 s. The load handle async and the flag
 * barFull_ tie the rest together: onFrame shows progress until the bar is full, while the routine
 * fills it, allows the switch and clears both after a failure. toGamePlay bypasses all this and
 * loads the scene directly.
 */
#include "game/screens/level_selection.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/store/progress_store.h"
#include "game/screens/scene_names.h"
#include "game/screens/screen_calls.h"
#include "game/services/orvel_ad_handler.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

RAMPAGE_COMPONENT(LevelSelection) {
  d.field("btnSound", &LevelSelection::btnSound);
  d.field("loading", &LevelSelection::loading);
  d.field("locks", &LevelSelection::locks);
  d.field("selectBtn", &LevelSelection::selectBtn);
  d.field("levelLockedPanel", &LevelSelection::levelLockedPanel);
  d.field("loadslider", &LevelSelection::loadslider);
  d.operation("checkLevelsAreLocked", &LevelSelection::checkLevelsAreLocked);
  d.operation("jungleCheckLevelsAreLocked", &LevelSelection::jungleCheckLevelsAreLocked);
  d.operation("selectLevel", &LevelSelection::selectLevel);
  d.operation("checkIfLocked", &LevelSelection::checkIfLocked);
  d.operation("checkIfJungleLocked", &LevelSelection::checkIfJungleLocked);
  d.operation("toggleLockPanel", &LevelSelection::toggleLockPanel);
  d.operation("LoadScreen", &LevelSelection::LoadScreen);
  d.operation("ad", &LevelSelection::ad);
  d.operation("game", &LevelSelection::game);
  d.operation("toGamePlay", &LevelSelection::toGamePlay);
  d.operation("toModeSelection", &LevelSelection::toModeSelection);
  d.operation("toVehicleSelection", &LevelSelection::toVehicleSelection);
  d.operation("toMainMenu", &LevelSelection::toMainMenu);
}

namespace {
constexpr float kAdAfterSeconds = 1.5f;
constexpr float kLoadAfterSeconds = 2.5f;
// The load's progress when the scene is built and waits to be shown.
constexpr float kReadyProgress = 0.9f;
}  // namespace

void LevelSelection::onStart() {
  // In a mode other than these two, the lock icons stay as the scene has them.
  if (GameConstants::activeMode == game::kCityMode) {
    checkLevelsAreLocked();
    engine::logInfo("1");
  } else if (GameConstants::activeMode == game::kJungleMode) {
    jungleCheckLevelsAreLocked();
    engine::logInfo("2");
  }
  // The delayed calls in LoadScreen count game time, so a time scale left at 0 would keep them
  // from coming.
  runtime().clock().setTimeScale(1.0f);
  game::keepLandscape(runtime());
}

void LevelSelection::hideUnlockedLocks(int mode) {
  auto& store = runtime().service<engine::ProgressStore>();
  for (std::size_t i = 0; i < locks.size(); ++i) {
    // Icons are only ever hidden here, never shown again, so running the check for both modes
    // would hide a lock that is open in either.
    if (game::isLockIconHidden(store, mode, static_cast<int>(i))) locks[i]->setActive(false);
  }
}

void LevelSelection::checkLevelsAreLocked() { hideUnlockedLocks(game::kCityMode); }

void LevelSelection::jungleCheckLevelsAreLocked() { hideUnlockedLocks(game::kJungleMode); }

void LevelSelection::selectLevel(int num) {
  btnSound->play();
  // A mode other than the city one is checked against jungle progress.
  bool unlocked = GameConstants::activeMode == game::kCityMode ? checkIfLocked(num) : checkIfJungleLocked(num);
  if (!unlocked) return;
  // Reached only for an unlocked level, so a refused choice leaves the earlier activeLevel in
  // place.
  GameConstants::activeLevel = num;
  LoadScreen();
}

bool LevelSelection::checkIfLocked(int leveltoCheck) {
  if (game::isLevelUnlocked(runtime().service<engine::ProgressStore>(), game::kCityMode, leveltoCheck)) return true;
  levelLockedPanel->setActive(true);
  selectBtn->setActive(false);
  return false;
}

// Sets selectBtn both ways, so an unlocked level brings back the button a locked one hid. The
// panel is only opened here; closing it is left to toggleLockPanel.
bool LevelSelection::checkIfJungleLocked(int leveltoCheck) {
  bool unlocked = game::isLevelUnlocked(runtime().service<engine::ProgressStore>(), game::kJungleMode, leveltoCheck);
  if (!unlocked) levelLockedPanel->setActive(true);
  selectBtn->setActive(unlocked);
  return unlocked;
}

void LevelSelection::toggleLockPanel(bool val) { levelLockedPanel->setActive(val); }

void LevelSelection::LoadScreen() {
  loading->setActive(true);
  beginLoad();
  callLater("ad", kAdAfterSeconds);
  callLater("game", kLoadAfterSeconds);
}

void LevelSelection::ad() { OrvelAdHandler::showPlayButtonInterstitial(); }

void LevelSelection::game() { startRoutine(loadedScreen()); }

void LevelSelection::beginLoad() {
  // LoadScreen and loadedScreen both come here, so a load already under way is kept, not started
  // twice. If the first attempt gave no load, the second call tries again.
  if (async) return;
  async = runtime().loadSceneAsync(game::kGamePlayScene);
  // The level builds while the loading screen waits; it replaces this screen only once
  // loadedScreen allows it.
  if (async) async->allowActivation = false;
}

void LevelSelection::onFrame() {
  // Must stop once the routine has set the bar to 1, or the waiting load's own progress of 0.9
  // would pull it back.
  if (async && !barFull_) loadslider->setValue(async->progress());
}

engine::Routine LevelSelection::loadedScreen() {
  loading->setActive(true);
  beginLoad();
  if (!async) {  // the load has logged why
    loading->setActive(false);
    co_return;
  }
  // The switch waits one drawn frame with the bar full, so the player sees the load finish;
  // the new scene then replaces this one, and this screen goes with it.
  while (!async->isDone()) {
    // Tested before the progress, so filling the bar and allowing the switch fall in separate
    // passes: if 0.9 is seen in frame 10, the bar fills then and the switch is allowed in frame
    // 11.
    if (barFull_) {
      async->allowActivation = true;
    } else if (async->progress() >= kReadyProgress) {
      loadslider->setValue(1.0f);
      barFull_ = true;
    }
    co_await engine::nextFrame();
  }
  if (async->failed()) {
    engine::logError("the level did not load; back to the level screen");
    loading->setActive(false);
    // Without this, beginLoad would take the failed load for one under way and never start
    // another; clearing barFull_ lets onFrame move the bar again.
    async.reset();
    barFull_ = false;
  }
}

void LevelSelection::toGamePlay() {
  btnSound->play();
  loading->setActive(true);
  runtime().loadScene(game::kGamePlayScene);
}

void LevelSelection::toModeSelection() {
  btnSound->play();
  runtime().loadScene(game::kModeSelectionScene);
}

void LevelSelection::toVehicleSelection() {
  btnSound->play();
  runtime().loadScene(game::kVehicleSelectionScene);
}

void LevelSelection::toMainMenu() {
  btnSound->play();
  runtime().loadScene(game::kMainMenuScene);
}
