// What every screen shares: a screen that starts puts the clock back to time scale 1 and the
// display in landscape-left, so a paused game or a turned device never carries into it.

#include "tests/game/screens/screens_fixture.h"

#include "engine/app_services/app_services.h"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class SharedSettingsTest : public ScreensTest {
 protected:
  engine::AppServices& device() { return runtime().service<engine::AppServices>(); }
  /// What a paused game on a device turned upright leaves behind.
  void pauseAndTurnUpright() {
    runtime().clock().setTimeScale(0.0f);
    device().setOrientation(engine::ScreenOrientation::Portrait);
  }
};

TEST_F(SharedSettingsTest, TheMainMenuAndTheLevelScreenStartAtTimeScaleOneInLandscape) {
  for (const char* screen : {"MainMenu", "LevelSelection"}) {
    SCOPED_TRACE(screen);
    pauseAndTurnUpright();
    open(screen);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(device().orientation(), engine::ScreenOrientation::LandscapeLeft);
  }
}

TEST_F(SharedSettingsTest, TheMainMenuPutsTheScreenBackInLandscapeEveryFrame) {
  open("MainMenu");
  device().setOrientation(engine::ScreenOrientation::Portrait);
  frames(1);
  EXPECT_EQ(device().orientation(), engine::ScreenOrientation::LandscapeLeft);

  open("LevelSelection");
  device().setOrientation(engine::ScreenOrientation::Portrait);
  frames(1);
  EXPECT_EQ(device().orientation(), engine::ScreenOrientation::Portrait)
      << "the level screen sets it only at its start";
}

}  // namespace
}  // namespace screens_tests
