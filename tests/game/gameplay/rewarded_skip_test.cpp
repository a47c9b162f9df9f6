// Skipping a failed level with a rewarded ad: the gameplay manager, the ad component and a
// scripted ad network.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

namespace gameplay_tests {
namespace {

using engine::AdEvent;
using engine::AdFormat;
using ::testing::ElementsAre;

// A test fails a level with failLevel, asks for the skip with askToSkip and, when an ad is shown,
// plays the network's part by firing events on `ads`. The result is read from the active level,
// the saved unlock count, the fail panel and the recorded service calls. failLevel has to run
// before askToSkip, because it starts the ads and brings up the failed level that the skip acts
// on.
class RewardedSkip : public GameplayTest {
 protected:
  // Mode 1 writes the City counter, and any other mode the Jungle one. The log is cleared last, so
  // that the call lists compared in the tests begin with the skip and leave out the level's start
  // and its failure.
  void failLevel(int mode, int level, int savedUnlock) {
    store().setInt(mode == 1 ? "cityUnlockedLevels" : "jungleUnlockedLevels", savedUnlock);
    startLevel(mode, level);
    startAds();
    closeDialog();
    manager().GameOver();
    log.clear();
  }
  void askToSkip(bool adReady) {
    ads->ready[AdFormat::Rewarded] = adReady;
    manager().showConsoliRewardedAd();
  }
};

TEST_F(RewardedSkip, WithNoAdReadyThePlayerIsToldAndMayTryAgain) {
  failLevel(1, 4, 4);
  askToSkip(false);
  EXPECT_EQ(textAt("/Panels/levelFailPanel/rewardText"), "No Reward At the Moment");
  // ElementsAre wants the whole list in this order, so it also proves that no ad was asked to
  // show.
  EXPECT_THAT(serviceCalls(),
              ElementsAre("Rewarded Ad Not Ready...",
                          "analytics event: ad failed-to-show rewarded-video rewardedVideo:skipLevel 4"));
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_TRUE(at("/Panels/levelFailPanel").activeSelf());
}

TEST_F(RewardedSkip, AnEarnedRewardUnlocksAndStartsTheNextLevel) {
  failLevel(2, 5, 5);
  askToSkip(true);
  // Kept only to compare addresses; it must not be dereferenced once the reward has replaced the
  // scene.
  auto* failedScene = &scene();
  ads->fire(AdFormat::Rewarded, AdEvent::Displayed);
  ads->fire(AdFormat::Rewarded, AdEvent::RewardReceived);
  EXPECT_NE(&scene(), failedScene);  // loaded again, between frames
  ads->fire(AdFormat::Rewarded, AdEvent::Hidden);
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 6);
  // Level 5 with 5 unlocked becomes level 6 with 6 unlocked. The fallback of 0 makes a missing key
  // fail the check.
  EXPECT_EQ(store().getInt("jungleUnlockedLevels", 0), 6);
  EXPECT_EQ(textAt("/HUD/animalScore", 0), "Stag & Zebra");
  // No LevelComplete for the skipped level; the next level's start follows the reward.
  EXPECT_THAT(serviceCalls(),
              ElementsAre("Showing Rewarded Ad...", "ad service: show rewarded",
                          "analytics event: ad reward-received rewarded-video rewardedVideo:skipLevel 5",
                          "ad service: load rewarded", "analytics event: progression start LevelStart Level 6",
                          "analytics event: design JungleMode:LevelStart:levelNumber:6"));
}

TEST_F(RewardedSkip, SkippingTheLastLevelStartsLevel8WithNothingSetUp) {
  failLevel(1, 7, 7);
  askToSkip(true);
  ads->fire(AdFormat::Rewarded, AdEvent::RewardReceived);
  frames(1);
  // Neither number is capped at 7: the active level and the unlock count both go on to 8.
  EXPECT_EQ(GameConstants::activeLevel, 8);
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 8);
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_FALSE(isOn("/Dinosaurs/dinosaur1"));
}

// Closed early or failing to display: neither callback, the fail panel stays, a new ad loads.
TEST_F(RewardedSkip, AnAdThatEndsWithoutItsRewardChangesNothing) {
  for (AdEvent end : {AdEvent::Hidden, AdEvent::DisplayFailed}) {
    SCOPED_TRACE(engine::adEventName(end));
    // The level is failed afresh for each ending, so the second one does not inherit the first
    // one's log or panel.
    failLevel(1, 2, 2);
    askToSkip(true);
    ads->fire(AdFormat::Rewarded, end, "DisplayFailed");
    frames(1);
    EXPECT_EQ(GameConstants::activeLevel, 2);
    EXPECT_EQ(textAt("/Panels/levelFailPanel/rewardText"), "");
    EXPECT_TRUE(at("/Panels/levelFailPanel").activeSelf());
    EXPECT_EQ(ads->calls.back(), "load rewarded");
    EXPECT_THAT(serviceCalls(),
                ElementsAre("Showing Rewarded Ad...", "ad service: show rewarded", "ad service: load rewarded"));
  }
}

TEST_F(RewardedSkip, ARewardArrivingAfterTheSceneIsGoneDoesNothing) {
  failLevel(1, 2, 2);
  askToSkip(true);
  // Leaving while the ad is still showing, with a frame for the scene change, makes the reward
  // arrive when the level that asked for it is gone.
  manager().toMainMenu();
  frames(1);
  ads->fire(AdFormat::Rewarded, AdEvent::RewardReceived);  // the ad reports its reward late
  // The failure callback is called by hand, so that both outcomes are tried after the scene
  // change.
  MobAdsNetwork::instance->failAction();
  frames(1);
  EXPECT_EQ(scene().name(), "MainMenu");
  // A skip that still took effect would have made this 3.
  EXPECT_EQ(GameConstants::activeLevel, 2);
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
}  // namespace gameplay_tests
