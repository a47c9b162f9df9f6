// A monkey plays the real scenes: every frame, with a seeded random source, it may press one
// of the buttons on screen, tap a key, push the move stick or let go. Thousands of frames of
// that must neither crash nor trip the sanitizers, whatever the buttons load or reload.

#include "engine/core/scene_files.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_hit_test.h"
#include "game/state/game_constants.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

struct MonkeyCase {
  const char* scene;
  int mode, level, character;
  std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const MonkeyCase& c) {
  return out << c.scene << " mode " << c.mode << " level " << c.level << " dinosaur " << c.character << " seed "
             << c.seed;
}

constexpr int kFrames = 3000;  // 50 s of game time at 60 frames a second
constexpr std::array kKeys = {"Space", "Escape", "Enter", "Left", "Right", "Up", "Down", "W", "A", "S", "D"};

class MonkeyRun : public testing_support::TestGame, public testing::WithParamInterface<MonkeyCase> {
 protected:
  void SetUp() override {
    engine::Log::setConsoleThreshold(engine::LogLevel::Off);
    const MonkeyCase& c = GetParam();
    runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR_FOR_TESTS));
    GameConstants::resetToInitialValues();
    GameConstants::activeMode = c.mode;
    GameConstants::activeLevel = c.level;
    GameConstants::activeCharacter = c.character;
    monkey_.reseed(c.seed);
    ASSERT_TRUE(runtime().loadScene(c.scene));
  }
  void TearDown() override {
    GameConstants::resetToInitialValues();
    engine::Log::setConsoleThreshold(engine::LogLevel::Warning);
  }

  /// The buttons a player could press now: taking presses and under no shown modal panel.
  std::vector<engine::Button*> buttonsOnScreen() {
    std::vector<engine::Button*> buttons;
    scene().forEachObject([&](engine::SceneObject& o) {
      auto* button = o.getComponent<engine::Button>();
      if (button && button->acceptsPress() && engine::blockerOver(scene(), *button) == nullptr)
        buttons.push_back(button);
    });
    return buttons;
  }

  void monkeyAround() {
    auto& input = runtime().service<engine::Input>();
    switch (monkey_.range(0, 8)) {
      case 0:
        if (auto buttons = buttonsOnScreen(); !buttons.empty()) {
          buttons[monkey_.range(0, static_cast<int>(buttons.size()))]->press();
        }
        break;
      case 1: input.tap(kKeys[monkey_.range(0, static_cast<int>(kKeys.size()))]); break;
      case 2:
      case 3: input.setStick({monkey_.range(-1.0f, 1.0f), monkey_.range(-1.0f, 1.0f)}); break;
      case 4: input.setStick({0.0f, 0.0f}); break;
      default: break;  // most frames a player just watches
    }
  }

 private:
  engine::Random monkey_;
};

TEST_P(MonkeyRun, PlaysThousandsOfFramesWithoutFallingOver) {
  for (int frame = 0; frame < kFrames; ++frame) {
    monkeyAround();
    runtime().step();
  }
  const std::set<std::string> screens = {"Demo", "MainMenu", "CharacterSelection", "ModeSelection", "LevelSelection",
                                         "VehicleSelection", "MenuEffects", "GamePlay",
                                         // The extras screen and its challenges.
                                         "Extras", "LapCourse", "CityFire", "GarbageRun", "ConstructionSite"};
  EXPECT_TRUE(screens.count(scene().name())) << "ended on a screen of the game, not on \"" << scene().name() << "\"";
  EXPECT_FALSE(log.contains("unknown fault")) << "only content faults, each with its cause";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyRun,
                         testing::Values(MonkeyCase{"Demo", 1, 1, 1, 11}, MonkeyCase{"GamePlay", 1, 1, 1, 1},
                                         MonkeyCase{"GamePlay", 1, 4, 2, 2}, MonkeyCase{"GamePlay", 1, 7, 5, 3},
                                         MonkeyCase{"GamePlay", 2, 3, 3, 4}, MonkeyCase{"GamePlay", 2, 7, 4, 5},
                                         MonkeyCase{"GamePlay", 1, 8, 1, 6}));

// The menus, where the monkey's buttons lead on through the screens, into play and back.
INSTANTIATE_TEST_SUITE_P(EveryMenu, MonkeyRun,
                         testing::Values(MonkeyCase{"MainMenu", 1, 1, 1, 21}, MonkeyCase{"MainMenu", 2, 1, 3, 22},
                                         MonkeyCase{"CharacterSelection", 1, 1, 1, 23},
                                         MonkeyCase{"ModeSelection", 2, 1, 5, 24},
                                         MonkeyCase{"LevelSelection", 1, 1, 2, 25},
                                         MonkeyCase{"VehicleSelection", 1, 1, 4, 26},
                                         MonkeyCase{"MenuEffects", 1, 1, 1, 27}));

// The extras screen and the challenge scenes it leads to.
INSTANTIATE_TEST_SUITE_P(EveryChallenge, MonkeyRun,
                         testing::Values(MonkeyCase{"Extras", 1, 1, 1, 31}, MonkeyCase{"LapCourse", 1, 1, 1, 32},
                                         MonkeyCase{"CityFire", 1, 1, 1, 33}, MonkeyCase{"GarbageRun", 1, 1, 1, 34},
                                         MonkeyCase{"ConstructionSite", 1, 1, 5, 35}));

}  // namespace
