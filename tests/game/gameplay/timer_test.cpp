// The level countdown: its limits, its display, the fail flag and who stops it.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "game/state/game_constants.h"

#include <gtest/gtest.h>

namespace gameplay_tests {
namespace {

// Tests start a level, close its dialog and let frames drive the countdown, or reach a given
// moment at once by writing `timeLeft` or calling startTimer. Two flags carry the result:
// GameConstants::isLevelFail, raised at one second or less, and the timer's own `stop`, which
// freezes the count and the display.
class LevelTimer : public GameplayTest {
 protected:
  /// Runs frames until the timer shows at most `seconds` left.
  void runUntilLeft(float seconds) {
    // The guard ends the loop when a stopped timer would never get down to `seconds`. It gives up
    // silently, so callers check the state they wanted.
    for (int guard = 0; guard < 100000 && timer().timeLeft > seconds; ++guard) frames(1);
  }
};

TEST_F(LevelTimer, LimitsByModeAndLevel) {
  const float city[] = {90, 90, 90, 120, 150, 500, 420};
  const float jungle[] = {210, 210, 160, 140, 120, 250, 260};
  for (int level = 1; level <= 7; ++level) {
    EXPECT_EQ(game::levelTimeLimit(1, level), city[level - 1]) << level;
    EXPECT_EQ(game::levelTimeLimit(2, level), jungle[level - 1]) << level;
  }
  // Levels outside 1 to 7, zero included, fall back to the same 300 seconds in both modes.
  for (int level : {8, 9, 10, 0}) {
    EXPECT_EQ(game::levelTimeLimit(1, level), 300.0f);
    EXPECT_EQ(game::levelTimeLimit(2, level), 300.0f);
  }
}

TEST_F(LevelTimer, ShowsMinutesAndSecondsRoundedAndNeverSixtySeconds) {
  startLevel(1, 1);
  closeDialog();
  runtime().clock().setTimeScale(0.0f);  // frames of no game time: the display shows exactly what it is given
  frames(1);
  struct Case {
    float left;
    const char* shown;
    bool failFlag;
  } cases[] = {
      {90.0f, "1:30", false}, {61.4f, "1:01", false}, {59.7f, "0:59", false}, {119.6f, "1:59", false},
      {1.5f, "0:02", false},  {1.0f, "0:01", true},   {0.4f, "0:00", true},
  };
  // Seconds are rounded within their minute but held at 59: 1.5 shows 0:02, while 59.7 shows 0:59
  // and 119.6, one minute and 59.6 seconds, shows 1:59.
  for (const Case& c : cases) {
    // Without this reset the 0.4 case would pass on the flag left raised by the 1.0 case.
    GameConstants::isLevelFail = false;
    timer().startTimer(c.left);
    EXPECT_EQ(textAt("/HUD/Timer"), c.shown) << c.left;
    EXPECT_EQ(GameConstants::isLevelFail, c.failFlag) << c.left;
    EXPECT_FALSE(timer().stop);
  }
  // Only a value below zero stops the timer here; at 0.4 the fail flag is up but `stop` is still
  // false. The display shows 0:00, not a negative time.
  timer().startTimer(-0.2f);
  EXPECT_TRUE(timer().stop);
  EXPECT_EQ(textAt("/HUD/Timer"), "0:00");
}

TEST_F(LevelTimer, CityLevel1StartsAt130AndFailsWithOneSecondLeft) {
  startLevel(1, 1);
  closeDialog();
  frames(1);
  EXPECT_EQ(textAt("/HUD/Timer"), "1:30");

  // Holds the time left ahead of the latest step, so that `before` and `timeLeft` end up on either
  // side of the one-second mark. The loop also ends at zero, in case the flag is never raised.
  float before = timer().timeLeft;
  while (!GameConstants::isLevelFail && timer().timeLeft > 0.0f) {
    before = timer().timeLeft;
    frames(1);
  }
  // Raised in the first step at or below one second, not at zero, and turned into the fail
  // panel in the same frame.
  EXPECT_GT(before, 1.0f);
  EXPECT_LE(timer().timeLeft, 1.0f);
  EXPECT_TRUE(at("/Panels/levelFailPanel").activeSelf());
  EXPECT_TRUE(timer().stop);
  std::string frozen = textAt("/HUD/Timer");
  float frozenLeft = timer().timeLeft;
  frames(30);
  EXPECT_EQ(textAt("/HUD/Timer"), frozen);
  EXPECT_EQ(timer().timeLeft, frozenLeft);
}

TEST_F(LevelTimer, WaitsBehindTheObjectiveDialogAndHoldsWhilePaused) {
  startLevel(2, 4);
  seconds(2.0);
  EXPECT_EQ(timer().timeLeft, 300.0f);  // not started while the dialog covers the HUD
  closeDialog();
  frames(1);
  float started = timer().timeLeft;
  // One frame has already been counted off the 140 seconds, about 0.017 at 60 frames a second,
  // hence the tolerance.
  EXPECT_NEAR(started, 140.0f, 0.05f);
  manager().pauseGame();
  seconds(3.0);
  EXPECT_EQ(timer().timeLeft, started);
  manager().resumeGame();
  seconds(1.0);
  EXPECT_NEAR(timer().timeLeft, started - 1.0f, 0.02f);
}

TEST_F(LevelTimer, AfterACompletionIsScheduledTheTimeRunningOutIsIgnored) {
  startLevel(1, 1);
  closeDialog();
  frames(1);
  // Set before the target is counted, so the level is already won, with LevelComplete pending,
  // when the countdown passes one second and raises the fail flag.
  timer().timeLeft = 2.5f;
  GameConstants::enemyBuilding = 1;
  frames(1);
  ASSERT_EQ(pending("LevelComplete"), 1u);
  runUntilLeft(-0.01f);
  EXPECT_TRUE(GameConstants::isLevelFail);
  EXPECT_TRUE(timer().stop);
  EXPECT_EQ(textAt("/HUD/Timer"), "0:00");
  seconds(1.0);
  EXPECT_TRUE(at("/Panels/levelCompletePanel").activeSelf());
  EXPECT_FALSE(at("/Panels/levelFailPanel").activeSelf());
}

TEST_F(LevelTimer, AnotherModeRunsFromItsOwnThreeHundredSeconds) {
  // No dialog is closed here, yet the count runs from the first frames: 60 of them take one second
  // off 300.
  startLevel(3, 1);
  frames(60);
  EXPECT_NEAR(timer().timeLeft, 299.0f, 0.02f);
  EXPECT_EQ(textAt("/HUD/Timer"), "4:59");
}

TEST_F(LevelTimer, ATimerWithoutItsTextStillFailsTheLevel) {
  // Has to be set before startLevel, which loads the scene that this alters.
  alterScene = [](engine::Scene& s) { s.findComponent<Timer>(true)->text.reset(); };
  startLevel(1, 2);
  closeDialog();
  frames(1);
  // Half a second takes 1.2 to about 0.7, past the one-second mark where the flag is raised.
  timer().timeLeft = 1.2f;
  seconds(0.5);
  EXPECT_TRUE(at("/Panels/levelFailPanel").activeSelf());
  EXPECT_TRUE(log.contains("Timer.text is empty", engine::LogLevel::Error));
}

}  // namespace
}  // namespace gameplay_tests
