#pragma once
// A gameplay scene built in code, for the gameplay tests: every object the level loader and
// the gameplay manager need, wired as the content scene wires them, at fixed paths.
//
//   /Music                       tag "Music", AudioSource
//   /Managers                    GamePlayManager, LevelManager, AnimationLoader (AL), AudioSource (BtnSound)
//   /Dinosaurs/dinosaurN         off; child Model: AnimationLoader + Animator; its first child HitBox (tag "Hit", off)
//   /cityENV /jungelENV          off
//   /Levels/levelI               off, I = 0..8
//   /StartPoints/startI          I = 0..13, at (10 I, 0, 0), turned 10 I degrees
//   /Camera                      CameraRig, AudioListener; /tRexCameraPOS, /forAllameraPOS, /originalCameraPOS
//   /miniMap (Minimap) /miniMapMain /miniMapCanvas
//   /HUD                         mainCanvas: score panels (off) with texts, Timer, attackBtn
//   /Panels/...                  pause, fail (rewardText), complete (nextBtn), confirm, rate: off
//   /Dialog                      off; DialogScript, DialogText, Box (Animator)
//   /LevelObjects/<field name>   the 33 City level objects, off
//
// A "MainMenu" scene (empty) is there too, for the menu buttons.

#include "tests/support/test_game.h"

#include "engine/core/scene.h"
#include "engine/store/progress_store.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/timer.h"

#include <functional>
#include <string>
#include <vector>

namespace gameplay_tests {

/// The names of the 33 City level objects, in the loader's field order.
const std::vector<std::string>& levelObjectNames();

/// Builds the scene described above into `scene`.
void buildGameplayScene(engine::Scene& scene);

class GameplayTest : public testing_support::TestGame {
 protected:
  GameplayTest();
  ~GameplayTest() override;

  /// Chooses mode, level and dinosaur, loads "GamePlay" and runs its first frame.
  void startLevel(int mode, int level, int character = 1);
  /// Closes the objective dialog as the player does.
  void closeDialog();

  GamePlayManager& manager();
  LevelManager& loader();
  Timer& timer();
  engine::SceneObject& at(const std::string& path);
  /// The first text element of the object at `path` (or its `index`-th).
  std::string textAt(const std::string& path, std::size_t index = 0);
  bool isOn(const std::string& path) { return at(path).activeInHierarchy(); }
  engine::ProgressStore& store();
  /// Delayed calls of `operation` pending on the gameplay manager.
  std::size_t pending(const std::string& operation);

  /// Log lines of the ad placements, the rewarded ad and analytics, in order.
  std::vector<std::string> serviceCalls() const;

  /// Runs on each built gameplay scene before it goes live (to break or change it).
  std::function<void(engine::Scene&)> alterScene;
};

}  // namespace gameplay_tests
