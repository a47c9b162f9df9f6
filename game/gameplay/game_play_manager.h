#pragma once
// The controller of the gameplay scene ("GamePlay"), one per scene. It holds the references to
// the scene's dinosaurs, environments, camera, HUD and panels, which the level loader and the
// world components reach through it; it resets the level state when the scene starts, tests
// the level's completion rule every frame, and carries out every transition of a level:
// pause and resume, fail, completion with its unlock step, the rewarded skip of a failed
// level, restart, next level, main menu, the rate panel, the attack button and the fades.
//
// States of a level: Playing -> Paused (time scale 0) -> Playing; Playing -> Failed;
// Playing -> Completion scheduled ("LevelComplete" in 3 s) -> Completed. Whichever of
// GameOver and LevelComplete runs first sets `adCheck`, and then neither does anything more
// until the scene is loaded again.

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/materials/sky.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class AnimationLoader;
class DialogScript;
class LevelManager;
class Timer;

class GamePlayManager : public engine::Component {
 public:
  // --- what the level loader switches on ---
  engine::ObjectHandle dinosaur1;
  engine::ObjectHandle dinosaur2;
  engine::ObjectHandle dinosaur3;
  engine::ObjectHandle dinosaur4;
  engine::ObjectHandle dinosaur5;
  /// Its `dinosaur` is the chosen dinosaur's animated model once the level is set up.
  engine::Handle<AnimationLoader> AL;
  engine::Handle<engine::Slider> healthBar;
  engine::ObjectHandle cityENV;
  engine::ObjectHandle jungelENV;
  /// Carries the free-look camera rig.
  engine::ObjectHandle mainCam;
  /// The HUD canvas; hidden while the objective dialog is up.
  engine::ObjectHandle mainCanvas;
  /// Carries the attack button and its sound.
  engine::ObjectHandle attackBtn;
  engine::ObjectHandle pausePanel;
  engine::ObjectHandle levelFailPanel;
  engine::ObjectHandle levelCompletePanel;
  /// Shown in place of the fail panel for the rewarded skip.
  engine::ObjectHandle confirmPanel;
  engine::ObjectHandle rateUsPanel;
  // HUD counters (hud_counter.h).
  engine::ObjectHandle BuildingScore;
  engine::ObjectHandle carScore;
  engine::ObjectHandle boatScore;
  engine::ObjectHandle tankScore;
  engine::ObjectHandle animalScore;
  /// Switched off by the loader in Jungle mode, and never on again.
  engine::ObjectHandle miniMapMain;
  /// Carries the minimap.
  engine::ObjectHandle miniMap;
  /// The minimap overlay; hidden whenever a panel covers the game.
  engine::ObjectHandle miniMapCanvas;
  engine::Handle<LevelManager> lm;
  engine::Handle<Timer> time;
  engine::Handle<DialogScript> dialogScript;
  /// The message line by the skip offer.
  engine::Handle<engine::Text> rewardText;
  /// The complete panel's next-level button; hidden in level 7.
  engine::ObjectHandle nextBtn;
  /// The click of the navigation buttons.
  engine::Handle<engine::AudioSource> BtnSound;
  /// Switched off to silence the game under the pause, fail and complete panels.
  engine::Handle<engine::AudioListener> listener;
  /// The level's end has been decided by the per-frame rules; nothing is decided again.
  bool oneTimeCheck = false;
  /// GameOver or LevelComplete has run.
  bool adCheck = false;
  /// Degrees per second of sky rotation.
  float skySpeed = 0.5f;

  void onCreate() override;
  void onStart() override;
  /// The sky, the fail flag and the completion rule, after every component's frame.
  void onAfterAnimation() override;

  // --- the end of a level ---
  void GameOver();
  void LevelComplete();
  /// The unlock step: advances GameConstants::activeLevel and saves the unlock when due.
  void nextLevel();

  // --- buttons ---
  /// Loads "GamePlay" again: after a completion or skip, the next level.
  void gotoLevelSelection();
  /// Replays the level; after a completion, the completed one.
  void restartGame();
  /// Reloads the scene as it is: after a completion, the next level.
  void restartGameWithAd();
  void toMainMenu();
  void toMainMenuWithAd();
  void pauseGame();
  void resumeGame();
  /// True swaps the fail panel for the confirm panel, false back.
  void toggleConfirmPanel(bool val);
  void toggleComplatePanel(bool val);
  /// False hides the rate panel; true runs the rate-panel gate of a completion.
  void toggleRatePanel(bool val);
  /// Opens the store page and silences the rate panel for good.
  void RateUs();

  // --- the rewarded skip of a failed level ---
  void showConsoliRewardedAd();
  void onRewardedVideoCompleted();
  void fail();

  // --- the attack: 2.5 s from the press, attack volume live for 0.4 s ---
  void attack();
  void attackCollidersOn();
  void attackCollidersOff();
  void attackEnd();

  // --- full-screen fades ---
  /// To black over `time` seconds, and back after 2 s.
  void fadeIn(float time);
  void fadeOut();

 private:
  void resetLevelState();
  void rotateSky();
  void decideLevelEnd();
  void keepCityLevel4OnBoats();
  void playClick();
  engine::SceneObject& attackVolume();
  engine::Button& attackButton();

  engine::Handle<engine::Sky> sky_;
};
