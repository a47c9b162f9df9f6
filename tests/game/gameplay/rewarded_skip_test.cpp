// Skipping a failed level with a rewarded ad.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

namespace gameplay_tests {
namespace {

using ::testing::ElementsAre;

class RewardedSkip : public GameplayTest {
 protected:
  void failLevel(int mode, int level, int savedUnlock) {
    store().setInt(mode == 1 ? "cityUnlockedLevels" : "jungleUnlockedLevels", savedUnlock);
    startLevel(mode, level);
    closeDialog();
    manager().GameOver();
    log.clear();
  }
};

TEST_F(RewardedSkip, WithNoAdReadyThePlayerIsToldAndMayTryAgain) {
  failLevel(1, 4, 4);
  manager().showConsoliRewardedAd();
  EXPECT_EQ(textAt("/Panels/levelFailPanel/rewardText"), "No Reward At the Moment");
  EXPECT_THAT(serviceCalls(),
              ElementsAre("MobAdsNetwork.ShowRewardedAd", "Analytics.rewardedVideoFailed rewardedVideo:skipLevel 4"));
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_TRUE(at("/Panels/levelFailPanel").activeSelf());
}

TEST_F(RewardedSkip, AnEarnedRewardUnlocksAndStartsTheNextLevel) {
  MobAdsNetwork::standInRewardedReady = true;
  failLevel(2, 5, 5);
  auto* failedScene = &scene();
  manager().showConsoliRewardedAd();
  EXPECT_THAT(serviceCalls(),
              ElementsAre("MobAdsNetwork.ShowRewardedAd", "Analytics.rewardGivenToUser rewardedVideo:skipLevel 5"));
  EXPECT_NE(&scene(), failedScene);  // loaded again, between frames
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 6);
  EXPECT_EQ(store().getInt("jungleUnlockedLevels", 0), 6);
  EXPECT_EQ(textAt("/HUD/animalScore", 0), "Stag & Zebra");
}

TEST_F(RewardedSkip, SkippingTheLastLevelStartsLevel8WithNothingSetUp) {
  MobAdsNetwork::standInRewardedReady = true;
  failLevel(1, 7, 7);
  manager().showConsoliRewardedAd();
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 8);
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 8);
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_FALSE(isOn("/Dinosaurs/dinosaur1"));
}

TEST_F(RewardedSkip, AnAdClosedBeforeItsRewardChangesNothing) {
  MobAdsNetwork::standInRewardedReady = true;
  MobAdsNetwork::standInGrantsReward = false;
  failLevel(1, 2, 2);
  manager().showConsoliRewardedAd();
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 2);
  EXPECT_EQ(textAt("/Panels/levelFailPanel/rewardText"), "");
  EXPECT_THAT(serviceCalls(), ElementsAre("MobAdsNetwork.ShowRewardedAd"));
}

TEST_F(RewardedSkip, ARewardArrivingAfterTheSceneIsGoneDoesNothing) {
  MobAdsNetwork::standInRewardedReady = true;
  MobAdsNetwork::standInGrantsReward = false;
  failLevel(1, 2, 2);
  manager().showConsoliRewardedAd();
  manager().toMainMenu();
  frames(1);
  MobAdsNetwork::instance->successAction();  // the ad reports its reward late
  MobAdsNetwork::instance->failAction();
  frames(1);
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_EQ(GameConstants::activeLevel, 2);
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
}  // namespace gameplay_tests
