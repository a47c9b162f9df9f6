/*
 * Exercises the platform services a game asks for: opening web addresses, quitting, sleep and
 * orientation, reachability and debug logging. The address check is tested alone as a pure
 * function. The rest runs on a headless runtime, where effects are read back from recorded state
 * or from the log.
 */
#include "engine/app_services/app_services.h"

#include "engine/app_services/settings.h"
#include "engine/app_services/web_address.h"
#include "tests/support/test_game.h"

namespace {

using engine::AppServices;
using engine::Reachability;

class AppServicesTest : public testing_support::TestGame {
 protected:
  AppServices& app = runtime().service<AppServices>();
};

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  const std::pair<const char*, bool> cases[] = {
      {"https://play.example/store/apps/details?id=com.kestrune.play", true},
      {"HTTP://example.org", true},
      {"http://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n; rm -rf ~", false},
      {"", false},
  };
  for (const auto& [address, openable] : cases) {
    EXPECT_EQ(engine::isOpenableWebAddress(address), openable) << address;
  }
}

TEST_F(AppServicesTest, HeadlessOpenOnlyRecordsAndRefusalsAreLogged) {
  EXPECT_TRUE(app.openUrl("https://example.org/privacy"));
  EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
  EXPECT_FALSE(app.openUrl("http://x\nERROR forged"));
  // Only the accepted address is recorded; the two refused ones leave no entry.
  EXPECT_EQ(app.openedAddresses(), std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_TRUE(log.contains("refused to open \"file:///etc/passwd\"", engine::LogLevel::Warning));
  // The line break shows up escaped, so the refused text cannot start a log line of its own.
  EXPECT_TRUE(log.contains("\"http://x\\nERROR forged\"", engine::LogLevel::Warning));
}

TEST_F(AppServicesTest, QuitOrientationAndSleepAreKept) {
  EXPECT_EQ(app.orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(app.sleepTimeout(), AppServices::kSystemSleep);
  app.setSleepTimeout(AppServices::kNeverSleep);
  EXPECT_EQ(app.sleepTimeout(), -1);
  EXPECT_FALSE(runtime().quitRequested());
  // Quitting only raises a request flag, so the runtime is still usable for the check that
  // follows.
  app.quit();
  EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(AppServicesTest, InternetFollowsTheSettingAtRunTime) {
  EXPECT_EQ(app.internetReachability(), Reachability::ViaLocalNetwork);
  app.setOnline(false);
  EXPECT_EQ(app.internetReachability(), Reachability::NotReachable);
  // Writing the setting replaces the offline state set just before, with no restart needed.
  runtime().service<engine::Settings>().set("internet", "carrier");
  EXPECT_EQ(app.internetReachability(), Reachability::ViaCarrierNetwork);
  // An unknown word falls back to the local network and not to the previous carrier value, and a
  // warning names the setting.
  runtime().service<engine::Settings>().set("internet", "maybe");
  EXPECT_EQ(app.internetReachability(), Reachability::ViaLocalNetwork);
  EXPECT_TRUE(log.contains("setting \"internet\"", engine::LogLevel::Warning));
}

TEST_F(AppServicesTest, DebugLogGoesToTheLogOnly) {
  app.debugLog("enemyHitCount: 3");
  EXPECT_TRUE(log.contains("enemyHitCount: 3", engine::LogLevel::Debug));
}

}  // namespace
