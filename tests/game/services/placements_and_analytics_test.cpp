// The ad placements and the analytics events the game sends.

#include "tests/game/services/ad_component_fixture.h"

#include "engine/analytics/analytics_service.h"
#include "game/services/analytics.h"
#include "game/services/orvel_ad_handler.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

namespace services_tests {
namespace {

using engine::AdFormat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds the analytics side to the ad fixture. The service keeps this run's events as lines of text,
// so a test can compare the exact sequence and not just look for one event.
class Placements : public AdComponentTest {
 protected:
  const std::vector<std::string>& events() { return runtime().service<engine::AnalyticsService>().eventsThisRun(); }
};

// The two calls give opposite privacy answers, yet one initialize reaches each service.
// firstTimeAdCheck records that the start has happened.
TEST_F(Placements, EitherPrivacyAnswerStartsBothServicesOncePerProcess) {
  OrvelAdHandler::initializeSDK(false);
  OrvelAdHandler::initializeSDK(true);
  EXPECT_TRUE(GameConstants::firstTimeAdCheck);
  EXPECT_EQ(ads->count("initialize"), 1);
  EXPECT_THAT(events(), ElementsAre("initialize"));
  EXPECT_TRUE(runtime().service<engine::AnalyticsService>().initialized());
}

TEST_F(Placements, EveryInterstitialPlacementAsksForTheSameAdUnconditionally) {
  OrvelAdHandler::initializeSDK(true);
  ads->finishInitialization();
  for (auto placement : {&OrvelAdHandler::showPlayButtonInterstitial, &OrvelAdHandler::showPauseMenuInterstitial,
                         &OrvelAdHandler::showExitInterstitial, &OrvelAdHandler::showSuccessInterstitial,
                         &OrvelAdHandler::showFailureInterstitial, &OrvelAdHandler::showPauseInterstitial}) {
    // A show uses up the ready ad, so it is made ready before every placement. Six shows then mean
    // one from each placement, with none skipped as not ready.
    ads->ready[AdFormat::Interstitial] = true;
    placement();
  }
  EXPECT_EQ(ads->count("show interstitial"), 6);
  OrvelAdHandler::showSuccessInterstitial();  // none ready now: logged, nothing asked
  EXPECT_EQ(ads->count("show interstitial"), 6);
  EXPECT_TRUE(log.contains("Interstitial Ad Not Ready..."));
}

TEST_F(Placements, TheRewardedPlacementsUseTheRewardedInterstitialAndItIsNeverCalledAvailable) {
  OrvelAdHandler::initializeSDK(true);
  ads->finishInitialization();
  ads->ready[AdFormat::Rewarded] = true;
  ads->ready[AdFormat::RewardedInterstitial] = true;
  // The answer is false although both rewarded formats have just been marked ready, so callers
  // cannot use it to learn whether an ad is loaded.
  EXPECT_FALSE(OrvelAdHandler::isConsoliRewardedAvailable());
  OrvelAdHandler::loadRewaredVideo();
  OrvelAdHandler::showRewardedVideo();
  OrvelAdHandler::hideBanner();
  // One load comes from the start-up and one from loadRewaredVideo. The show adds none, unlike an
  // interstitial's show, which asks for the next ad itself.
  EXPECT_EQ(ads->count("load rewarded-interstitial"), 2);
  EXPECT_EQ(ads->count("show rewarded-interstitial"), 1);
  EXPECT_EQ(ads->count("hide banner"), 1);
  // Both rewarded formats ask for one ad unit.
  EXPECT_EQ(ads->lastAdUnit[AdFormat::Rewarded], ads->lastAdUnit[AdFormat::RewardedInterstitial]);
}

TEST_F(Placements, WithNoLiveAdComponentAPlacementLogsOnceAndDoesNothing) {
  // Removing the component has to clear the static instance, because the placements reach the
  // component through it.
  scene().removeNow(*scene().find("AdNetwork"));
  frames(1);
  // The checks below mean nothing while a component is still live, so the test stops here if one
  // is.
  ASSERT_EQ(MobAdsNetwork::instance, nullptr);
  // Clears what the set-up logged, so the warning count below belongs to the three placement calls
  // alone.
  log.clear();
  OrvelAdHandler::showBanner();
  OrvelAdHandler::showPauseInterstitial();
  OrvelAdHandler::initializeSDK(true);
  // Three calls give one warning: the first logs it and the later ones stay quiet.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
  EXPECT_FALSE(GameConstants::firstTimeAdCheck);  // a later call, with a component, starts them
  // Analytics is not started either, so a later call can still start both services together.
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(ads->calls, IsEmpty());
}

// One row of the level-event table: `send` is the Analytics function under test, called with
// `level` while `mode` is the active mode, and `expected` holds the lines it must add, in order.
struct LevelEventCase {
  int mode;
  void (*send)(int);
  int level;
  std::vector<std::string> expected;
};

// Only mode 1 is named CityMode. Modes 2, 0 and 3 all come out as JungleMode, so an unknown mode
// is reported as Jungle and not refused.
TEST_F(Placements, LevelEventsAreAProgressionThenADesignEventNamedForTheMode) {
  const std::vector<LevelEventCase> cases = {
      {1,
       Analytics::LogLevelStart,
       3,
       {"progression start LevelStart Level 3", "design CityMode:LevelStart:levelNumber:3"}},
      {2,
       Analytics::LogLevelComplete,
       7,
       {"progression complete LevelComplete Level 7", "design JungleMode:LevelComplete:levelNumber:7"}},
      {2,
       Analytics::LogLevelFail,
       2,
       {"progression fail LevelFail Level 2", "design JungleMode:LevelFail:levelNumber:2"}},
      {0,
       Analytics::LogLevelStart,
       1,
       {"progression start LevelStart Level 1", "design JungleMode:LevelStart:levelNumber:1"}},
      {3,
       Analytics::LogLevelFail,
       4,
       {"progression fail LevelFail Level 4", "design JungleMode:LevelFail:levelNumber:4"}},
  };
  std::vector<std::string> expected;
  for (const LevelEventCase& c : cases) {
    // The mode is not passed to the event functions; they read it from this global, so it must be
    // set before the send.
    GameConstants::activeMode = c.mode;
    c.send(c.level);
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  }
  // The service's list covers the whole run, so the expected lines are gathered over all rows and
  // compared once. This also checks the order between rows.
  EXPECT_EQ(events(), expected);
}

TEST_F(Placements, DesignValuesAreWrittenInTheirShortestFormAndAdEventsCarryLabelAndLevel) {
  // A whole float drops its fraction, 3.0 becoming "3", while 2.5 keeps its digit. A fixed number
  // of decimals would change the event ids.
  EXPECT_EQ(Analytics::designEventId("CityMode:LevelStart", "levelNumber", 3.0f), "CityMode:LevelStart:levelNumber:3");
  EXPECT_EQ(Analytics::designEventId("A", "b", 2.5f), "A:b:2.5");
  Analytics::rewardedVideoFailed("rewardedVideo:skipLevel", 4);
  Analytics::rewardGivenToUser("rewardedVideo:skipLevel", 5);
  Analytics::GameOver();
  EXPECT_THAT(events(), ElementsAre("ad failed-to-show rewarded-video rewardedVideo:skipLevel 4",
                                    "ad reward-received rewarded-video rewardedVideo:skipLevel 5", "end-of-play"));
}

}  // namespace
}  // namespace services_tests
