// The local ad network: loads answer after the set time with the set fill, events come on a
// later frame, a shown ad covers the game until it is closed, and real time runs while the
// game is paused.

#include "engine/ads/local_ad_service.h"

#include "engine/app_services/app_services.h"
#include "engine/app_services/settings.h"
#include "engine/audio/audio_mixer.h"
#include "tests/support/test_game.h"

#include <gmock/gmock.h>

namespace {

using engine::AdEvent;
using engine::AdFormat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kUnit = "0123456789abcdef";

// Records what the ad service reports as plain text lines in heard, in order of arrival, for
// example "interstitial loaded" or "interstitial load failed NoFill". Tests compare whole lists,
// so an extra, missing or reordered event fails them.
class LocalAds : public testing_support::TestGame {
 protected:
  LocalAds() : ads(*engine::localAdServiceOf(runtime())) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                            AdFormat::Banner, AdFormat::MediumRectangle}) {
      for (AdEvent event : {AdEvent::Loaded, AdEvent::LoadFailed, AdEvent::DisplayFailed, AdEvent::Displayed,
                            AdEvent::Clicked, AdEvent::Hidden, AdEvent::RewardReceived, AdEvent::RevenuePaid}) {
        // The handler keeps a pointer to the fixture and appends to heard, which already exists
        // here because members are built before the constructor body runs.
        ads.subscribe(format, event, [this](const std::string&, const engine::AdEventInfo& info) {
          heard.push_back(std::string(engine::adFormatName(info.format)) + " " +
                          std::string(engine::adEventName(info.event)) +
                          (info.errorCode.empty() ? "" : " " + info.errorCode));
        });
      }
    }
    ads.subscribeInitialized([this] { heard.push_back("initialized"); });
    addScene("Empty", [](engine::Scene&) {});
    runtime().loadScene("Empty");
  }
  void set(const std::string& key, const std::string& value) { runtime().service<engine::Settings>().set(key, value); }
  // Brings the service up and drops the "initialized" line, which needs one frame to arrive, so
  // that a test's own events start from an empty list.
  void started() {
    ads.initialize();
    frames(1);
    heard.clear();
  }
  // Leaves a ready ad and an empty list. It relies on the load time being under 1.05 seconds, so a
  // test that sets a longer ads.loadSeconds cannot use it.
  void loaded(AdFormat format) {
    ads.load(format, kUnit);
    seconds(1.05);
    heard.clear();
  }

  engine::LocalAdService& ads;
  std::vector<std::string> heard;
};

TEST_F(LocalAds, StartsOnALaterFrameThanTheCall) {
  ads.initialize();
  EXPECT_THAT(heard, IsEmpty());
  frames(1);
  EXPECT_THAT(heard, ElementsAre("initialized"));
  EXPECT_TRUE(ads.initialized());
}

TEST_F(LocalAds, LoadsAnswerAfterTheSetRealTimeWithTheSetFill) {
  // Both settings are strings, and the third member is the exact line expected. It also decides
  // below whether the ad must be ready.
  struct Case {
    const char* fill;
    const char* internet;
    const char* heard;
  };
  // A failed load leaves nothing ready; the fill last, since a loaded ad stays ready.
  for (const Case& c :
       {Case{"no", "online", "interstitial load failed NoFill"},
        Case{"yes", "offline", "interstitial load failed NoNetwork"}, Case{"yes", "online", "interstitial loaded"}}) {
    SCOPED_TRACE(c.heard);
    started();
    set("ads.fill.interstitial", c.fill);
    set("internet", c.internet);
    set("ads.loadSeconds", "2");
    runtime().clock().setTimeScale(0.0f);  // real time: the pause does not hold the answer
    ads.load(AdFormat::Interstitial, kUnit);
    // The two waits bracket the 2 second setting: nothing at 1.95, the answer by 2.05.
    seconds(1.95);
    EXPECT_THAT(heard, IsEmpty());
    seconds(0.1);
    EXPECT_THAT(heard, ElementsAre(c.heard));
    EXPECT_EQ(ads.isReady(AdFormat::Interstitial, kUnit), std::string(c.heard) == "interstitial loaded");
    runtime().clock().setTimeScale(1.0f);
  }
  // One request per row: the two failed loads count as well as the successful one.
  EXPECT_EQ(ads.loadRequests(AdFormat::Interstitial), 3);
}

TEST_F(LocalAds, AnInterstitialCoversTheGameUntilClosedAndOffersItsCloseButtonAfterThreeSeconds) {
  started();
  loaded(AdFormat::Interstitial);
  ads.show(AdFormat::Interstitial, kUnit);
  EXPECT_FALSE(ads.isReady(AdFormat::Interstitial, kUnit));  // shown once
  EXPECT_TRUE(runtime().service<engine::AudioMixer>().paused());
  frames(1);
  EXPECT_THAT(heard, ElementsAre("interstitial displayed", "interstitial revenue paid"));
  // Only one frame has passed, so the press is refused and the ad stays up. After 3 more seconds
  // the same call succeeds.
  EXPECT_FALSE(ads.pressCloseButton());
  seconds(3.0);
  EXPECT_TRUE(ads.closeButtonShown());
  EXPECT_FALSE(ads.grantAndClose());  // an interstitial has no reward
  EXPECT_TRUE(ads.pressCloseButton());
  EXPECT_FALSE(ads.shown());
  // Closing takes effect at once for the ad and the sound, but the hidden event still waits for
  // the next frame.
  EXPECT_FALSE(runtime().service<engine::AudioMixer>().paused());
  frames(1);
  EXPECT_EQ(heard.back(), "interstitial hidden");
}

TEST_F(LocalAds, ARewardedAdCountsTenSecondsDownThenRewardsAndStaysUpUntilClosed) {
  started();
  loaded(AdFormat::Rewarded);
  ads.show(AdFormat::Rewarded, kUnit);
  seconds(5.0);
  // Ten seconds less the five that passed leaves 5. The extra 0.1 in the next wait carries the
  // total to 10.1, clear of rounding at the boundary.
  EXPECT_EQ(ads.countdownLeft(), 5);
  EXPECT_FALSE(ads.closeButtonShown());
  seconds(5.1);
  EXPECT_TRUE(ads.closeButtonShown());
  seconds(30.0);
  EXPECT_TRUE(ads.shown());  // nothing closes it by itself
  ads.close();
  frames(1);
  // The reward comes before the hidden event, since it is earned when the countdown ends and not
  // when the ad is closed.
  EXPECT_THAT(
      heard, ElementsAre("rewarded displayed", "rewarded revenue paid", "rewarded reward received", "rewarded hidden"));
}

TEST_F(LocalAds, ScriptsCanRewardCloseOrFailTheAdOnScreen) {
  started();
  // With no ad on screen there is nothing to act on, and both calls report that by returning
  // false.
  EXPECT_FALSE(ads.close());
  EXPECT_FALSE(ads.failDisplay());
  loaded(AdFormat::Rewarded);
  ads.show(AdFormat::Rewarded, kUnit);
  // No time has passed since the show, so the reward is granted without waiting for the countdown.
  EXPECT_TRUE(ads.grantAndClose());
  frames(1);
  EXPECT_THAT(
      heard, ElementsAre("rewarded displayed", "rewarded revenue paid", "rewarded reward received", "rewarded hidden"));
  loaded(AdFormat::RewardedInterstitial);
  ads.show(AdFormat::RewardedInterstitial, kUnit);
  EXPECT_TRUE(ads.failDisplay());
  frames(1);
  // The displayed and revenue events still arrive although the failure was requested before any
  // frame ran. No reward or hidden event follows a failed display.
  EXPECT_THAT(heard, ElementsAre("rewarded-interstitial displayed", "rewarded-interstitial revenue paid",
                                 "rewarded-interstitial display failed DisplayFailed"));
}

TEST_F(LocalAds, AShowWithoutAReadyAdOrOverAnotherFailsToDisplay) {
  started();
  ads.show(AdFormat::Interstitial, kUnit);
  loaded(AdFormat::Rewarded);
  loaded(AdFormat::Interstitial);
  // Both ads are loaded before either is shown, so the second show can fail only because the
  // screen is taken, which the AlreadyShowing code confirms.
  ads.show(AdFormat::Rewarded, kUnit);
  ads.show(AdFormat::Interstitial, kUnit);
  frames(1);
  EXPECT_THAT(heard,
              ElementsAre("rewarded displayed", "rewarded revenue paid", "interstitial display failed AlreadyShowing"));
  // The refused show must leave the first ad in place.
  EXPECT_EQ(ads.shown()->format, AdFormat::Rewarded);
}

TEST_F(LocalAds, TheBannerIsDrawnOnceLoadedAndShownAndLoadsAgainAtEachRefresh) {
  set("ads.bannerRefreshSeconds", "30");
  started();
  ads.createView(AdFormat::Banner, kUnit, engine::AdPosition::TopCenter);
  EXPECT_EQ(ads.viewState(AdFormat::Banner), engine::AdViewState::Hidden);
  // Asking to show the view before its ad has loaded is allowed: the request is remembered, and
  // the state becomes Shown once the load answers.
  ads.showView(AdFormat::Banner, kUnit);
  EXPECT_FALSE(ads.anyReady(AdFormat::Banner));
  seconds(1.1);
  EXPECT_TRUE(ads.anyReady(AdFormat::Banner));
  EXPECT_EQ(ads.viewState(AdFormat::Banner), engine::AdViewState::Shown);
  ads.hideView(AdFormat::Banner, kUnit);
  EXPECT_EQ(ads.viewState(AdFormat::Banner), engine::AdViewState::Hidden);
  // Hiding does not stop the refresh. Loads complete at about 1 and 31 seconds, and 31.1 have
  // passed by now, hence two loaded events.
  seconds(30.0);
  EXPECT_THAT(heard, ElementsAre("banner loaded", "banner loaded"));
  EXPECT_EQ(ads.viewState(AdFormat::MediumRectangle), engine::AdViewState::None);
}

}  // namespace
