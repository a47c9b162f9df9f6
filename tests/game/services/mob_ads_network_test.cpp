// The ad component on a scripted ad network: start and its retry, set-ups, back-off,
// shows and the one-instance rule.

#include "tests/game/services/ad_component_fixture.h"

#include <gmock/gmock.h>

namespace services_tests {
namespace {

using engine::AdEvent;
using engine::AdFormat;
using ::testing::ElementsAre;

// The tries fall at 0, 5 and 10 s while offline, so going online at 12 s starts nothing by itself.
// 12 + 2.9 = 14.9 s is still before the next try and 15.1 s is just after it. The time scale of 0
// shows that the wait runs on real time, not game time.
TEST_F(AdComponentTest, OfflineAtStartItTriesEveryFiveRealSecondsAndStartsOnceOnline) {
  setOnline(false);
  runtime().clock().setTimeScale(0.0f);  // a paused game does not hold the retry
  network().InitializeAds();
  network().InitializeAds();  // a wait is pending: this adds no try
  EXPECT_TRUE(network().initializedCalled);
  seconds(12.0);
  setOnline(true);
  seconds(2.9);
  EXPECT_EQ(ads->count("initialize"), 0);
  seconds(0.2);  // the try at 15 s finds the network
  EXPECT_EQ(ads->count("initialize"), 1);
  EXPECT_EQ(ads->count("sdk key"), 1);
  // The flag marks a pending wait, not a finished start: it went up with the first offline call
  // and drops once a try gets through.
  EXPECT_FALSE(network().initializedCalled);
  // Four more retry periods pass, so a retry that kept running after the start would show as a
  // second initialize.
  seconds(20.0);
  EXPECT_EQ(ads->count("initialize"), 1);
}

TEST_F(AdComponentTest, OnceStartedItSetsUpTheFormatsInOrderThenThePrivacyFlags) {
  start();
  // The whole call list is compared, so a missing, extra or swapped step fails here. The key has
  // to be set before initialize, and the loads follow once the network has reported its start.
  EXPECT_THAT(ads->calls,
              ElementsAre("sdk key", "initialize", "load interstitial", "load rewarded", "load rewarded-interstitial",
                          "create banner at the top centre", "background banner clear", "consent true",
                          "do-not-sell false", "age-restricted false"));
  EXPECT_TRUE(log.contains("Ad SDK initialized"));
  network().InitializeAds();  // started already: nothing is subscribed or loaded twice
  // A second report of the start must not run the set-ups again either; that would show as a
  // second interstitial load.
  ads->finishInitialization();
  EXPECT_EQ(ads->count("load interstitial"), 1);
}

// The wait is 2 to the power of the failure count, with the power held at 6: the third failure
// waits 8 s, the sixth 64 s, and the seventh 64 s instead of 128 s.
TEST_F(AdComponentTest, FailedLoadsBackOffPerFormatAndASuccessStartsAgainAtTwoSeconds) {
  start();
  for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
    SCOPED_TRACE(expected);
    EXPECT_NEAR(secondsUntilNextLoad(AdFormat::Interstitial, AdEvent::LoadFailed), expected, 0.02);
  }
  // The count itself is not capped, just the wait worked out from it.
  EXPECT_EQ(network().interstitialRetryAttempt, 7);
  EXPECT_TRUE(log.contains("Interstitial failed to load with error code: NoFill"));
  // The other formats count their own failures.
  EXPECT_NEAR(secondsUntilNextLoad(AdFormat::Rewarded, AdEvent::LoadFailed), 2.0, 0.02);
  EXPECT_NEAR(secondsUntilNextLoad(AdFormat::RewardedInterstitial, AdEvent::LoadFailed), 2.0, 0.02);
  // This is the second rewarded failure, so it waits 4 s. The rewarded-interstitial failure in
  // between did not push it on to 8 s.
  EXPECT_NEAR(secondsUntilNextLoad(AdFormat::Rewarded, AdEvent::LoadFailed), 4.0, 0.02);
  ads->fire(AdFormat::Interstitial, AdEvent::Loaded);
  EXPECT_EQ(network().interstitialRetryAttempt, 0);
  EXPECT_NEAR(secondsUntilNextLoad(AdFormat::Interstitial, AdEvent::LoadFailed), 2.0, 0.02);
  // The interstitial's success cleared its own count and left the two rewarded failures standing.
  EXPECT_EQ(network().rewardedRetryAttempt, 2);
}

TEST_F(AdComponentTest, AClosedOrFailedAdIsLoadedAgainAtOnce) {
  start();
  for (auto [format, end] :
       {std::pair{AdFormat::Interstitial, AdEvent::Hidden}, std::pair{AdFormat::Interstitial, AdEvent::DisplayFailed},
        std::pair{AdFormat::Rewarded, AdEvent::Hidden},
        std::pair{AdFormat::RewardedInterstitial, AdEvent::DisplayFailed}}) {
    SCOPED_TRACE(std::string(engine::adFormatName(format)) + " " + std::string(engine::adEventName(end)));
    // An exact 0.0 means the load was asked for while the event was being handled. A missing load
    // would return -1 and fail too.
    EXPECT_EQ(secondsUntilNextLoad(format, end), 0.0);
  }
}

TEST_F(AdComponentTest, AnInterstitialIsShownOnlyWhenReadyAndAShowAsksForTheNextAtOnce) {
  start();
  // Dropping the start-up calls lets the checks below see just what the shows ask for.
  ads->calls.clear();
  network().ShowInterstitial();
  EXPECT_TRUE(ads->calls.empty());
  EXPECT_TRUE(log.contains("Interstitial Ad Not Ready..."));
  ads->ready[AdFormat::Interstitial] = true;
  network().ShowInterstitial();
  // The next load is asked for together with the show, without waiting for the ad to be closed.
  EXPECT_THAT(ads->calls, ElementsAre("show interstitial", "load interstitial"));
}

TEST_F(AdComponentTest, ARewardedAdAnswersWithExactlyOneCallback) {
  start();
  int successes = 0, fails = 0;
  auto ask = [&] { network().ShowRewardedAd([&] { ++successes; }, [&] { ++fails; }); };
  ask();  // none ready: the fail callback, before the call returns
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(log.contains("Rewarded Ad Not Ready..."));
  ads->ready[AdFormat::Rewarded] = true;
  ask();
  // Closing early runs neither callback: successes is still 0 here, and fails is still 1 at the
  // check after the next ad.
  ads->fire(AdFormat::Rewarded, AdEvent::Hidden);  // closed before the reward
  EXPECT_EQ(successes, 0);
  // The earlier show used up the ready ad, so a new one has to be made ready before asking again.
  ads->ready[AdFormat::Rewarded] = true;
  ask();
  ads->fire(AdFormat::Rewarded, AdEvent::RewardReceived);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(fails, 1);
  // A rewarded interstitial's reward grants nothing.
  ads->fire(AdFormat::RewardedInterstitial, AdEvent::RewardReceived);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(log.contains("Rewarded interstitial ad received reward"));
}

TEST_F(AdComponentTest, TheBannerComesBackAtEveryLoadAndTheToggleFlipsItsFlag) {
  start();
  // Hiding first shows that a later load brings the banner back even after the game has hidden it.
  network().hideBanner();
  ads->calls.clear();
  ads->fire(AdFormat::Banner, AdEvent::Loaded);
  ads->fire(AdFormat::Banner, AdEvent::LoadFailed, "NoFill");  // only logged, no retry
  EXPECT_THAT(ads->calls, ElementsAre("show banner"));
  EXPECT_TRUE(log.contains("Banner ad failed to load with error code: NoFill"));
  network().ToggleBannerVisibility();
  network().ToggleBannerVisibility();
  // The first entry comes from the load, which shows the banner but leaves isBannerShowing false.
  // The first toggle therefore flips it to true and shows again, and the second flips it to false
  // and hides.
  EXPECT_THAT(ads->calls, ElementsAre("show banner", "show banner", "hide banner"));
  EXPECT_FALSE(network().isBannerShowing);
}

TEST_F(AdComponentTest, ASecondCopyInALaterSceneRemovesItselfAndTheFirstKeepsItsState) {
  start();
  MobAdsNetwork* first = &network();
  // The first copy gets state that a fresh one would lack, a retry count of 1 and a success
  // callback, so a swap of instances would be noticed.
  ads->fire(AdFormat::Interstitial, AdEvent::LoadFailed, "NoFill");
  int successes = 0;
  first->successAction = [&] { ++successes; };
  runtime().loadScene("Menu");
  // One frame lets the new scene's copy start, find the instance taken and be removed.
  frames(1);
  EXPECT_EQ(MobAdsNetwork::instance, first);
  EXPECT_EQ(scene().findAllNamed("AdNetwork").size(), 1u);
  EXPECT_EQ(first->interstitialRetryAttempt, 1);
  first->OnSuccess();
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace services_tests
