#pragma once
// The campaign's last levels. The game reaches level 8 once level 7 is completed or skipped,
// and goes on to 9 and 10, but the level loader (level_manager.h) sets up levels 1-7 only.
// This component gives levels 8-10 their home in the gameplay scene: one City level for both
// modes (their objectives read the same), set up with the loader's own steps
// (level_set_up_steps.h) from the rows in final_levels.cpp. A level whose row has an
// objective completes 3 s after it is met, as the completion rules do for levels 1-7; one
// without completes through its own trigger (level 9's main gate, an "End" Obstacles).
//
// After level 10 (level 11 and beyond) there is no level left: it shows the closing screen of
// the campaign and returns to the main menu after a while, or when the player presses on.
//
// It starts after the loader (whose testing override may change the level) and before the
// objective dialog and the timer that the set-up switches on.

#include "engine/core/component.h"

#include <vector>

class GamePlayManager;

namespace game {

struct FinalLevelPlan;

class FinalLevels : public engine::Component {
 public:
  engine::Handle<GamePlayManager> gpm;
  /// Level roots of levels 8, 9 and 10, off in the scene.
  std::vector<engine::ObjectHandle> levels;
  /// Start poses of levels 8, 9 and 10.
  std::vector<engine::ObjectHandle> startingPoints;
  /// The campaign's closing screen, off in the scene.
  engine::ObjectHandle closingScreen;
  /// Seconds of game time the closing screen stays before the main menu loads.
  float closingSeconds = 12.0f;

  void onStart() override;
  void onAfterAnimation() override;

  /// Sets up the level in GameConstants when it is one of the last three, or shows the
  /// closing screen past them; anything else is the loader's.
  void loadLevel();
  /// Leaves the closing screen for the main menu.
  void toMainMenu();

  /// The row of `level`; null outside 8-10.
  static const FinalLevelPlan* planFor(int level);

 private:
  void setUp(const FinalLevelPlan& plan);
  void showClosingScreen();

  const FinalLevelPlan* plan_ = nullptr;
};

}  // namespace game
