// The mode and level screens: the mode they store, the lock icons and lock tests, and the
// loading screen into play.

#include "tests/game/screens/screens_fixture.h"

#include "engine/ui/slider.h"
#include "game/screens/level_selection.h"
#include "game/screens/mode_selection.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

namespace screens_tests {
namespace {

class LevelSelectionTest : public ScreensTest {
 protected:
  LevelSelection& screen() { return *scene().findComponent<LevelSelection>(); }
  /// The levels whose lock icon shows.
  std::vector<int> locked() {
    // Levels are numbered from 1 while the lock icons are indexed from 0, so the icon at index 4
    // stands for level 5.
    std::vector<int> levels;
    for (std::size_t i = 0; i < screen().locks.size(); ++i) {
      if (screen().locks[i]->activeSelf()) levels.push_back(static_cast<int>(i) + 1);
    }
    return levels;
  }
  void openInMode(int mode) {
    // The mode has to be set before the scene loads, because the screen picks which progress to
    // show when it starts.
    GameConstants::activeMode = mode;
    open("LevelSelection");
  }
};

TEST_F(LevelSelectionTest, TheModeButtonsStoreTheirModeBeforeTheLevelScreen) {
  for (auto [button, mode, line] :
       {std::tuple{"/UI/cityButton", 1, "CityMode"}, std::tuple{"/UI/jungleButton", 2, "JungleMode"}}) {
    // 3 - mode swaps 1 and 2, so each round starts in the other mode: the City button is pressed
    // with 2 stored. A button that stored nothing would then fail the check.
    GameConstants::activeMode = 3 - mode;
    open("ModeSelection");
    EXPECT_EQ(scene().findComponent<ModeSelection>()->currentMode, 3 - mode);
    click(button);
    EXPECT_EQ(GameConstants::activeMode, mode);
    EXPECT_EQ(scene().name(), "LevelSelection");
    EXPECT_TRUE(log.contains(line));
  }
  open("ModeSelection");
  click("/UI/backButton");
  EXPECT_EQ(scene().name(), "CharacterSelection");
}

TEST_F(LevelSelectionTest, AFreshInstallShowsOnlyLevelOneOpenInEachMode) {
  for (int mode : {1, 2}) {
    openInMode(mode);
    EXPECT_THAT(locked(), ::testing::ElementsAre(2, 3, 4, 5, 6, 7)) << "mode " << mode;
    EXPECT_TRUE(log.contains(std::to_string(mode)));
  }
}

TEST_F(LevelSelectionTest, EachModeShowsItsOwnProgress) {
  // Four unlocked levels leave icons 5, 6 and 7 showing. The Jungle key is not set yet, so that
  // mode still locks everything after level 1.
  store().setInt("cityUnlockedLevels", 4);
  openInMode(1);
  EXPECT_THAT(locked(), ::testing::ElementsAre(5, 6, 7));
  openInMode(2);
  EXPECT_THAT(locked(), ::testing::ElementsAre(2, 3, 4, 5, 6, 7));
  // 8 is one more than the seven levels on the screen; a count past the end just leaves no lock
  // showing.
  store().setInt("jungleUnlockedLevels", 8);
  openInMode(2);
  EXPECT_THAT(locked(), ::testing::IsEmpty());
}

TEST_F(LevelSelectionTest, ALockedLevelShowsThePanelAndStartsNothing) {
  openInMode(1);
  click("/UI/Levels/level2");
  EXPECT_TRUE(isOn("/Panels/levelLockedPanel"));
  EXPECT_EQ(GameConstants::activeLevel, 1);
  // Three seconds is longer than the 2.5 s an open level takes to load, so a start that was merely
  // delayed would show up here.
  seconds(3.0);
  EXPECT_FALSE(isOn("/Loading/loading"));
  EXPECT_THAT(placements(), ::testing::IsEmpty());
  click("/Panels/levelLockedPanel/Card/okButton");
  EXPECT_FALSE(isOn("/Panels/levelLockedPanel"));
}

TEST_F(LevelSelectionTest, OnlyTheJungleTestShowsTheSelectButtonAgain) {
  store().setInt("cityUnlockedLevels", 3);
  store().setInt("jungleUnlockedLevels", 3);
  openInMode(1);
  // The result is true for a level that may be played: with three unlocked, 5 gives false and 2
  // gives true.
  EXPECT_FALSE(screen().checkIfLocked(5));
  EXPECT_FALSE(isOn("/UI/quickPlayButton"));
  EXPECT_TRUE(screen().checkIfLocked(2));
  EXPECT_FALSE(isOn("/UI/quickPlayButton")) << "the City test leaves it hidden";
  // The Jungle calls come last because a true result shows the select button, which would spoil
  // the City checks above.
  EXPECT_FALSE(screen().checkIfJungleLocked(5));
  EXPECT_TRUE(screen().checkIfJungleLocked(2));
  EXPECT_TRUE(isOn("/UI/quickPlayButton")) << "the Jungle test shows it";
}

TEST_F(LevelSelectionTest, AnUnlockedLevelLoadsThroughTheLoadingScreenAfterTwoAndAHalfSeconds) {
  store().setInt("jungleUnlockedLevels", 3);
  openInMode(2);
  click("/UI/Levels/level3");
  EXPECT_EQ(GameConstants::activeLevel, 3);
  EXPECT_TRUE(isOn("/Loading/loading"));
  // The steps add up to 1.45, 1.55 and 2.45 s, which puts one check on each side of the 1.5 s
  // interstitial and one just before the 2.5 s switch.
  seconds(1.45);
  EXPECT_THAT(placements(), ::testing::IsEmpty());
  seconds(0.1);
  EXPECT_THAT(placements(), ::testing::ElementsAre("ad placement: showPlayButtonInterstitial"));
  seconds(0.9);
  EXPECT_EQ(scene().name(), "LevelSelection") << "built in the background, held until 2.5 s";
  ASSERT_TRUE(screen().async);
  EXPECT_FLOAT_EQ(screen().async->progress(), 0.9f);
  float bar = 0.0f;
  int framesAfter = 0;
  // The bar is read before each frame, since the screen and its slider are gone once the scene
  // changes. The limit of 60 frames ends the loop if the switch never comes.
  for (; framesAfter < 60 && scene().name() == "LevelSelection"; ++framesAfter) {
    bar = screen().loadslider->value();
    frames(1);
  }
  EXPECT_EQ(scene().name(), "GamePlay");
  EXPECT_LE(framesAfter, 6) << "play starts right after 2.5 s";
  EXPECT_FLOAT_EQ(bar, 1.0f) << "the bar is full before the switch";
  EXPECT_EQ(GameConstants::activeMode, 2);
  EXPECT_EQ(GameConstants::activeLevel, 3);
}

TEST_F(LevelSelectionTest, TheWaysOutLeadToTheirScreens) {
  for (auto [button, target] : {std::pair{"/UI/backButton", "ModeSelection"}, std::pair{"/UI/menuButton", "MainMenu"},
                                std::pair{"/UI/garageButton", "VehicleSelection"}}) {
    openInMode(1);
    click(button);
    EXPECT_EQ(scene().name(), target);
  }
}

}  // namespace
}  // namespace screens_tests
