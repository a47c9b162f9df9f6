#include "game/gameplay/game_play_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/materials/sky.h"
#include "engine/motion/tweens.h"
#include "engine/store/progress_store.h"
#include "engine/ui/button.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/completion_rules.h"
#include "game/gameplay/device_calls.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/hud_counter.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/timer.h"
#include "game/player/dinosaur_rig.h"
#include "game/services/analytics.h"
#include "game/services/mob_ads_network.h"
#include "game/services/orvel_ad_handler.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

// The level start resets the level counters, and the level loader then sets the level up on
// top of them (it adds two cars in City level 4). Both run in onStart in the scene's first
// frame; the start orders below make the manager start first, then the loader. The timer and
// the objective dialog keep the default order, so they see the loader's testing override.
RAMPAGE_COMPONENT(GamePlayManager) {
  d.startOrder(-100);
  d.field("dinosaur1", &GamePlayManager::dinosaur1);
  d.field("dinosaur2", &GamePlayManager::dinosaur2);
  d.field("dinosaur3", &GamePlayManager::dinosaur3);
  d.field("dinosaur4", &GamePlayManager::dinosaur4);
  d.field("dinosaur5", &GamePlayManager::dinosaur5);
  d.field("AL", &GamePlayManager::AL);
  d.field("healthBar", &GamePlayManager::healthBar);
  d.field("cityENV", &GamePlayManager::cityENV);
  d.field("jungelENV", &GamePlayManager::jungelENV);
  d.field("mainCam", &GamePlayManager::mainCam);
  d.field("mainCanvas", &GamePlayManager::mainCanvas);
  d.field("attackBtn", &GamePlayManager::attackBtn);
  d.field("pausePanel", &GamePlayManager::pausePanel);
  d.field("levelFailPanel", &GamePlayManager::levelFailPanel);
  d.field("levelCompletePanel", &GamePlayManager::levelCompletePanel);
  d.field("confirmPanel", &GamePlayManager::confirmPanel);
  d.field("rateUsPanel", &GamePlayManager::rateUsPanel);
  d.field("BuildingScore", &GamePlayManager::BuildingScore);
  d.field("carScore", &GamePlayManager::carScore);
  d.field("boatScore", &GamePlayManager::boatScore);
  d.field("tankScore", &GamePlayManager::tankScore);
  d.field("animalScore", &GamePlayManager::animalScore);
  d.field("miniMapMain", &GamePlayManager::miniMapMain);
  d.field("miniMap", &GamePlayManager::miniMap);
  d.field("miniMapCanvas", &GamePlayManager::miniMapCanvas);
  d.field("lm", &GamePlayManager::lm);
  d.field("time", &GamePlayManager::time);
  d.field("dialogScript", &GamePlayManager::dialogScript);
  d.field("rewardText", &GamePlayManager::rewardText);
  d.field("nextBtn", &GamePlayManager::nextBtn);
  d.field("BtnSound", &GamePlayManager::BtnSound);
  d.field("listener", &GamePlayManager::listener);
  d.field("oneTimeCheck", &GamePlayManager::oneTimeCheck);
  d.field("adCheck", &GamePlayManager::adCheck);
  d.field("skySpeed", &GamePlayManager::skySpeed);
  d.operation("GameOver", &GamePlayManager::GameOver);
  d.operation("LevelComplete", &GamePlayManager::LevelComplete);
  d.operation("nextLevel", &GamePlayManager::nextLevel);
  d.operation("gotoLevelSelection", &GamePlayManager::gotoLevelSelection);
  d.operation("restartGame", &GamePlayManager::restartGame);
  d.operation("restartGameWithAd", &GamePlayManager::restartGameWithAd);
  d.operation("toMainMenu", &GamePlayManager::toMainMenu);
  d.operation("toMainMenuWithAd", &GamePlayManager::toMainMenuWithAd);
  d.operation("pauseGame", &GamePlayManager::pauseGame);
  d.operation("resumeGame", &GamePlayManager::resumeGame);
  d.operation("toggleConfirmPanel", &GamePlayManager::toggleConfirmPanel);
  d.operation("toggleComplatePanel", &GamePlayManager::toggleComplatePanel);
  d.operation("toggleRatePanel", &GamePlayManager::toggleRatePanel);
  d.operation("RateUs", &GamePlayManager::RateUs);
  d.operation("showConsoliRewardedAd", &GamePlayManager::showConsoliRewardedAd);
  d.operation("onRewardedVideoCompleted", &GamePlayManager::onRewardedVideoCompleted);
  d.operation("fail", &GamePlayManager::fail);
  d.operation("attack", &GamePlayManager::attack);
  d.operation("attackCollidersOn", &GamePlayManager::attackCollidersOn);
  d.operation("attackCollidersOff", &GamePlayManager::attackCollidersOff);
  d.operation("attackEnd", &GamePlayManager::attackEnd);
  d.operation("fadeIn", &GamePlayManager::fadeIn);
  d.operation("fadeOut", &GamePlayManager::fadeOut);
}

namespace {

constexpr float kMusicVolume = 0.15f;
constexpr float kCompletionDelaySeconds = 3.0f;
constexpr int kLastLevel = 7;

// The attack, in seconds of game time from the press; the wind-up before the attack volume
// goes live is each dinosaur's own (game/player/dinosaur_rig.h).
constexpr float kAttackSeconds = 2.5f;
constexpr float kAttackVolumeLiveSeconds = 0.4f;

constexpr float kFadeHoldSeconds = 2.0f;
constexpr float kFadeBackSeconds = 0.8f;

const char* const kGamePlayScene = "GamePlay";
const char* const kMainMenuScene = "MainMenu";
const char* const kSkipLevelReward = "rewardedVideo:skipLevel";
const char* const kNoRewardMessage = "No Reward At the Moment";

}  // namespace

// --- level start -------------------------------------------------------------------------

void GamePlayManager::onCreate() {
  engine::SceneObject* music = scene().findWithTag("Music");
  if (music == nullptr) engine::throwFault("no active object is tagged \"Music\"");
  auto* source = music->getComponent<engine::AudioSource>();
  if (source == nullptr) engine::throwFault("the music object {} has no AudioSource", music->path());
  source->setVolume(kMusicVolume);
}

void GamePlayManager::onStart() {
  resetLevelState();
  sky_.reset(scene().findComponent<engine::Sky>());  // looked up once, not every frame
  if (GameConstants::activeLevel == kLastLevel) nextBtn->setActive(false);
  game::keepScreenAwake(runtime());
  runtime().clock().setTimeScale(1.0f);
  Analytics::LogLevelStart(GameConstants::activeLevel);
}

void GamePlayManager::resetLevelState() {
  GameConstants::isLevelComplete = false;
  GameConstants::isLevelFail = false;
  GameConstants::firstObjectiveCleared = false;
  GameConstants::hitCount = 0;
  GameConstants::enemyBuilding = 0;
  GameConstants::enemyTraffic = 0;
  GameConstants::enemyBoat = 0;
  GameConstants::enemyTank = 0;
  GameConstants::enemyAnimal = 0;
  GameConstants::enemyTerrorist = 0;
  GameConstants::enemyCivilian = 0;
}

// --- every frame: the sky, the fail flag, the completion rule -----------------------------

// Late in the frame, once the physics reports, every component's frame (the timer's
// countdown among them) and the delayed calls have run: a fail flag and a last target that
// come in the same frame are seen together, and the fail test coming first makes it a fail.
void GamePlayManager::onAfterAnimation() {
  rotateSky();
  decideLevelEnd();
}

void GamePlayManager::rotateSky() {
  // Game time, so the sky stands still while paused. A scene without a sky has none to turn.
  if (!sky_) return;
  sky_->material().setFloat("_Rotation", static_cast<float>(runtime().clock().gameTime()) * skySpeed);
}

void GamePlayManager::decideLevelEnd() {
  // The fail test comes first: a level that fails and meets its rule in one frame fails.
  if (GameConstants::isLevelFail && !oneTimeCheck) {
    GameOver();
    oneTimeCheck = true;
  }
  int mode = GameConstants::activeMode;
  int level = GameConstants::activeLevel;
  if (mode == game::kCityMode && level == 4) {
    // Kept apart so a panel missing from the scene cannot stop the rule below.
    scene().guarded(*this, "onFrame (City level 4 HUD)", [this] { keepCityLevel4OnBoats(); });
  }
  if (oneTimeCheck) return;
  const game::CompletionRule* rule = game::completionRuleFor(mode, level);
  if (rule != nullptr && rule->holds()) {
    callLater("LevelComplete", kCompletionDelaySeconds);
    oneTimeCheck = true;
  }
}

void GamePlayManager::keepCityLevel4OnBoats() {
  // The loader has already counted this level's cars; only the boat is left to show.
  carScore->setActive(false);
  BuildingScore->setActive(false);
  game::writeHudCounter(*boatScore, GameConstants::enemyBoat, " / 1");
}

// --- the end of a level ------------------------------------------------------------------

void GamePlayManager::GameOver() {
  if (adCheck) return;
  adCheck = true;
  listener->setEnabled(false);
  miniMapCanvas->setActive(false);
  levelFailPanel->setActive(true);
  time->stop = true;
  OrvelAdHandler::showFailureInterstitial();
  OrvelAdHandler::showBanner();
  Analytics::LogLevelFail(GameConstants::activeLevel);
  // The time scale stays at 1: the world keeps moving under the panel.
}

void GamePlayManager::LevelComplete() {
  if (adCheck) return;
  // Set first, so that a fault further down cannot let a second call unlock a level again.
  adCheck = true;
  listener->setEnabled(false);
  levelCompletePanel->setActive(true);
  miniMapCanvas->setActive(false);
  GameConstants::isLevelComplete = true;
  nextLevel();
  toggleRatePanel(true);
  OrvelAdHandler::showSuccessInterstitial();
  OrvelAdHandler::showBanner();
  time->stop = true;
  // The unlock step has advanced activeLevel; the report names the level just completed.
  Analytics::LogLevelComplete(GameConstants::activeLevel - 1);
}

void GamePlayManager::nextLevel() { game::unlockNextLevel(runtime().service<engine::ProgressStore>()); }

// --- navigation --------------------------------------------------------------------------
// A scene load asked for between frames replaces the scene at once, this component with it,
// so each of these ends with the load and touches nothing of the component after it.

void GamePlayManager::playClick() { BtnSound->play(); }

void GamePlayManager::gotoLevelSelection() {
  playClick();
  runtime().loadScene(kGamePlayScene);
}

void GamePlayManager::restartGame() {
  playClick();
  runtime().clock().setTimeScale(1.0f);
  // Undo the completion's advance: the completed level is replayed; its unlock stays saved.
  if (GameConstants::isLevelComplete) GameConstants::activeLevel -= 1;
  runtime().reloadScene();
}

void GamePlayManager::restartGameWithAd() {
  playClick();
  runtime().clock().setTimeScale(1.0f);
  runtime().reloadScene();
}

void GamePlayManager::toMainMenu() {
  playClick();
  runtime().clock().setTimeScale(1.0f);
  runtime().loadScene(kMainMenuScene);
}

void GamePlayManager::toMainMenuWithAd() { toMainMenu(); }

// --- panels ------------------------------------------------------------------------------

void GamePlayManager::pauseGame() {
  listener->setEnabled(false);
  miniMapCanvas->setActive(false);
  playClick();
  runtime().clock().setTimeScale(0.0f);
  pausePanel->setActive(true);
  OrvelAdHandler::showPauseInterstitial();
}

void GamePlayManager::resumeGame() {
  listener->setEnabled(true);
  miniMapCanvas->setActive(true);
  playClick();
  runtime().clock().setTimeScale(1.0f);
  pausePanel->setActive(false);
}

void GamePlayManager::toggleConfirmPanel(bool val) {
  levelFailPanel->setActive(!val);
  confirmPanel->setActive(val);
}

void GamePlayManager::toggleComplatePanel(bool val) {
  if (!val) runtime().clock().setTimeScale(1.0f);
  levelCompletePanel->setActive(val);
}

void GamePlayManager::toggleRatePanel(bool val) {
  if (!val) {
    rateUsPanel->setActive(false);
    return;
  }
  if (game::takeRatePanelTurn(runtime().service<engine::ProgressStore>())) {
    rateUsPanel->setActive(true);
    miniMapCanvas->setActive(false);
  }
}

void GamePlayManager::RateUs() {
  playClick();
  game::openStorePage(runtime(), GameConstants::rateUsLink);
  game::rememberGameRated(runtime().service<engine::ProgressStore>());
  toggleRatePanel(false);
}

// --- the rewarded skip -------------------------------------------------------------------

void GamePlayManager::showConsoliRewardedAd() {
  // The reward may come back after this scene is gone: the callbacks hold handles, and a
  // callback whose manager has gone does nothing.
  engine::Handle<GamePlayManager> self(this);
  auto success = [self] {
    if (GamePlayManager* manager = self.get()) manager->onRewardedVideoCompleted();
  };
  auto noReward = [self] {
    if (GamePlayManager* manager = self.get()) manager->fail();
  };
  if (MobAdsNetwork::instance == nullptr) {
    engine::logWarning("no ad component is live; no rewarded ad to show");
    noReward();
    return;
  }
  MobAdsNetwork::instance->ShowRewardedAd(success, noReward);
}

void GamePlayManager::fail() {
  rewardText->text = kNoRewardMessage;
  Analytics::rewardedVideoFailed(kSkipLevelReward, GameConstants::activeLevel);
}

void GamePlayManager::onRewardedVideoCompleted() {
  // The skipped level counts as completed for the saved progress.
  nextLevel();
  gotoLevelSelection();
  Analytics::rewardGivenToUser(kSkipLevelReward, GameConstants::activeLevel - 1);
}

// --- the attack --------------------------------------------------------------------------

engine::SceneObject& GamePlayManager::attackVolume() {
  engine::SceneObject* volume = game::attackVolumeOf(*AL->dinosaur);
  if (volume == nullptr) engine::throwFault("the animated model {} has no attack volume", AL->dinosaur->path());
  return *volume;
}

engine::Button& GamePlayManager::attackButton() {
  auto* button = attackBtn->getComponent<engine::Button>();
  if (button == nullptr) engine::throwFault("the attack button {} has no Button", attackBtn->path());
  return *button;
}

void GamePlayManager::attack() {
  game::animatorOf(*AL->dinosaur).setBool(std::string(game::kAttackFlag), true);
  if (auto* sound = attackBtn->getComponent<engine::AudioSource>()) sound->play();
  attackButton().setInteractable(false);
  float windUp = game::attackWindUpSeconds(GameConstants::activeCharacter);
  if (windUp > 0.0f) {
    callLater("attackCollidersOn", windUp);
  } else {
    attackCollidersOn();
  }
  callLater("attackEnd", kAttackSeconds);
}

void GamePlayManager::attackCollidersOn() {
  attackVolume().setActive(true);
  callLater("attackCollidersOff", kAttackVolumeLiveSeconds);
}

void GamePlayManager::attackCollidersOff() {
  game::animatorOf(*AL->dinosaur).setBool(std::string(game::kAttackFlag), false);
  attackVolume().setActive(false);
}

void GamePlayManager::attackEnd() { attackButton().setInteractable(true); }

// --- fades -------------------------------------------------------------------------------

void GamePlayManager::fadeIn(float seconds) {
  scene().system<engine::Tweens>().tweenFade({{"amount", 1.0f}, {"time", seconds}});
  callLater("fadeOut", kFadeHoldSeconds);
}

void GamePlayManager::fadeOut() {
  scene().system<engine::Tweens>().tweenFade({{"amount", 0.0f}, {"time", kFadeBackSeconds}});
}
