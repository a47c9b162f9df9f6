/*
 * The buttons call the registered operations, which click and then change scene, open an address
 * or switch a panel. The way to the character screen is the one that is spread over time: it shows
 * the loading screen and leaves the rest to two delayed calls. Quitting takes two steps, since the
 * back key just brings up the panel and YesExit does the quitting.
 */
#include "game/screens/main_menu.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/store/progress_store.h"
#include "game/screens/scene_names.h"
#include "game/screens/screen_calls.h"
#include "game/services/orvel_ad_handler.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

RAMPAGE_COMPONENT(MainMenu) {
  d.field("btnSound", &MainMenu::btnSound);
  d.field("exitPanel", &MainMenu::exitPanel);
  d.field("loading", &MainMenu::loading);
  d.operation("toCharacterSelection", &MainMenu::toCharacterSelection);
  d.operation("ad", &MainMenu::ad);
  d.operation("levels", &MainMenu::levels);
  d.operation("toLevelSelection", &MainMenu::toLevelSelection);
  d.operation("RateUs", &MainMenu::RateUs);
  d.operation("MoreApps", &MainMenu::MoreApps);
  d.operation("toggleExitScreen", &MainMenu::toggleExitScreen);
  d.operation("YesExit", &MainMenu::YesExit);
  d.operation("NoResumePlay", &MainMenu::NoResumePlay);
}

namespace {
// The loading screen is up this long whatever the load takes; the ad comes a second earlier.
constexpr float kAdAfterSeconds = 1.5f;
constexpr float kLoadAfterSeconds = 2.5f;
const char* const kBackKey = "Escape";
}  // namespace

void MainMenu::onStart() {
  // The delayed calls of this screen count game time, so a scale of 0 carried over from an earlier
  // scene would keep them from coming due.
  runtime().clock().setTimeScale(1.0f);
  game::writeFirstRunDefaults(runtime().service<engine::ProgressStore>());
}

void MainMenu::onFrame() {
  // A release while the flag is false is dropped, not remembered: setting the flag later does not
  // open the panel.
  if (runtime().service<engine::Input>().wasReleased(kBackKey) && GameConstants::policyPanelOn) {
    OrvelAdHandler::showExitInterstitial();
    exitPanel->setActive(true);
  }
  game::keepLandscape(runtime());
}

void MainMenu::playClick() { btnSound->play(); }

void MainMenu::toCharacterSelection() {
  playClick();
  loading->setActive(true);
  // Both delays count from this click, so the interstitial comes 1 s before the scene change. The
  // strings must match the names under which the operations are registered above.
  callLater("ad", kAdAfterSeconds);
  callLater("levels", kLoadAfterSeconds);
}

void MainMenu::ad() { OrvelAdHandler::showPlayButtonInterstitial(); }

void MainMenu::levels() { runtime().loadScene(game::kCharacterSelectionScene); }

void MainMenu::toLevelSelection() {
  playClick();
  // Asked for before the load, because loading replaces this screen.
  OrvelAdHandler::showPlayButtonInterstitial();
  runtime().loadScene(game::kLevelSelectionScene);
}

void MainMenu::RateUs() {
  playClick();
  game::openAddress(runtime(), GameConstants::rateUsLink);
}

void MainMenu::MoreApps() {
  playClick();
  game::openAddress(runtime(), GameConstants::moreAppsLink);
}

void MainMenu::toggleExitScreen(bool val) { exitPanel->setActive(val); }

void MainMenu::YesExit() { game::quitGame(runtime()); }

void MainMenu::NoResumePlay() { exitPanel->setActive(false); }
