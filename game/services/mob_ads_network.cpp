/*
 * Runs the ad service on the game's behalf, from the first connection check to the reload after
 * each full-screen ad. InitializeAds subscribes to the network's start and asks for it;
 * OnSdkInitialized then has the formats register their handlers through on() and begin loading.
 * From there the service's events drive the work: a handler logs what happened and, where needed,
 * loads again, shows the banner or runs the caller's callback. The parts share a failure count for
 * each full-screen format, the two rewarded callbacks, and the flags that keep the start from
 * running twice.
 */
#include "game/services/mob_ads_network.h"

#include "engine/app_services/app_services.h"
#include "engine/app_services/settings.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "game/services/orvel_ad_handler.h"

#include <algorithm>
#include <cmath>

// The ad settings are not fields: fields are dumped, and these are secrets.
RAMPAGE_COMPONENT(MobAdsNetwork) {
  d.field("isBannerShowing", &MobAdsNetwork::isBannerShowing);
  d.field("isMRecShowing", &MobAdsNetwork::isMRecShowing);
  d.field("interstitialRetryAttempt", &MobAdsNetwork::interstitialRetryAttempt);
  d.field("rewardedRetryAttempt", &MobAdsNetwork::rewardedRetryAttempt);
  d.field("rewardedInterstitialRetryAttempt", &MobAdsNetwork::rewardedInterstitialRetryAttempt);
  d.field("initializedCalled", &MobAdsNetwork::initializedCalled);
  // Operations are found by name. The failure handlers pass "LoadInterstitial", "LoadRewardedAd"
  // and "LoadRewardedInterstitialAd" through retryLoad to callLater, so a load renamed here must
  // be renamed there too.
  d.operation("InitializeAds", &MobAdsNetwork::InitializeAds);
  d.operation("setGDPR", &MobAdsNetwork::setGDPR);
  d.operation("InitializeWithTimeDelay", &MobAdsNetwork::InitializeWithTimeDelay);
  d.operation("LoadInterstitial", &MobAdsNetwork::LoadInterstitial);
  d.operation("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
  d.operation("LoadRewardedAd", &MobAdsNetwork::LoadRewardedAd);
  d.operation("OnSuccess", &MobAdsNetwork::OnSuccess);
  d.operation("LoadRewardedInterstitialAd", &MobAdsNetwork::LoadRewardedInterstitialAd);
  d.operation("ShowRewardedInterstitialAd", &MobAdsNetwork::ShowRewardedInterstitialAd);
  d.operation("showBanner", &MobAdsNetwork::showBanner);
  d.operation("hideBanner", &MobAdsNetwork::hideBanner);
  d.operation("ToggleBannerVisibility", &MobAdsNetwork::ToggleBannerVisibility);
  d.operation("ToggleMRecVisibility", &MobAdsNetwork::ToggleMRecVisibility);
}

using engine::AdEvent;
using engine::AdEventInfo;
using engine::AdFormat;
using engine::logInfo;

MobAdsNetwork* MobAdsNetwork::instance = nullptr;

MobAdsNetwork::~MobAdsNetwork() {
  // Compared with this because a duplicate is destroyed as well, and it must not clear the pointer
  // to the live instance.
  if (instance == this) instance = nullptr;
}

// --- one instance ------------------------------------------------------------------------

void MobAdsNetwork::onCreate() {
  if (instance != nullptr) {
    // The live one keeps its state; this copy goes before it does anything.
    scene().removeNow(object());
    return;
  }
  // Without this the component would go with its scene, taking its failure counts, callbacks and
  // start flag along, and the subscribed handlers would find no live object.
  runtime().keepAcrossLoads(object());
  instance = this;
  // Read once for the life of the component: a setting changed later is not seen by the loads and
  // shows below.
  settings_ = game::readAdSettings(runtime().service<engine::Settings>());
  OrvelAdHandler::adComponentIsLive();
}

void MobAdsNetwork::onRemoved() {
  if (instance == this) instance = nullptr;
}

engine::AdService& MobAdsNetwork::ads() { return engine::adServiceOf(runtime()); }

// --- start -------------------------------------------------------------------------------

void MobAdsNetwork::InitializeAds() {
  // The connection is tested before startRequested_ is set, so an offline attempt does not use up
  // the one start and the retry can come through here again.
  if (runtime().service<engine::AppServices>().internetReachability() == engine::Reachability::NotReachable) {
    InitializeWithTimeDelay();
    return;
  }
  // Subscribed once: a second start would run every set-up twice, and the reward with it.
  if (startRequested_) return;
  startRequested_ = true;
  // A handle instead of this: the service may call back after the component is gone, and get()
  // then gives null.
  engine::Handle<MobAdsNetwork> self(this);
  ads().subscribeInitialized([self] {
    if (MobAdsNetwork* live = self.get())
      live->scene().guarded(*live, "OnSdkInitialized", [live] { live->OnSdkInitialized(); });
  });
  // The subscription and the key both go in before initialize(), so that the start has its key and
  // its answer finds a listener.
  ads().setSdkKey(settings_.sdkKey);
  ads().initialize();
}

void MobAdsNetwork::InitializeWithTimeDelay() { startRoutine(initializeWithTimeDelay()); }

// One wait at a time: the routine that sets initializedCalled sleeps and tries again, while a
// second one started meanwhile ends without touching the flag. With the device offline at the
// first try and at 5 s but online at 10 s, the start is requested on the third try.
engine::Routine MobAdsNetwork::initializeWithTimeDelay() {
  if (initializedCalled) {
    co_await engine::waitRealSeconds(0.0);
    co_return;
  }
  initializedCalled = true;
  co_await engine::waitRealSeconds(kInitializeRetrySeconds);
  // Must be cleared before the call: if the device is still offline, InitializeAds starts a new
  // routine, which would otherwise find the flag set and end, and the retries would stop.
  initializedCalled = false;
  InitializeAds();
}

// Each set-up called here subscribes before it asks for its first load or view, so no result can
// arrive unheard.
void MobAdsNetwork::OnSdkInitialized() {
  logInfo("Ad SDK initialized");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeRewardedInterstitialAds();
  InitializeBannerAds();
  setGDPR();
}

// The flags are fixed: neither the privacy answer nor anything saved changes them.
void MobAdsNetwork::setGDPR() {
  ads().setUserConsent(true);
  ads().setDoNotSell(false);
  ads().setAgeRestrictedUser(false);
}

// Ties one event of one format to a member function. Every call adds a subscription and nothing
// here removes one, so a set-up must run only once; run twice, a single reward would call
// successAction two times. The event is captured as well, to name it for guarded.
void MobAdsNetwork::on(AdFormat format, AdEvent event, Handler handler) {
  engine::Handle<MobAdsNetwork> self(this);
  ads().subscribe(format, event, [self, handler, event](const std::string& adUnit, const AdEventInfo& info) {
    MobAdsNetwork* live = self.get();
    if (live == nullptr) return;
    live->scene().guarded(*live, engine::adEventName(event), [&] { (live->*handler)(adUnit, info); });
  });
}

// --- set-ups -------------------------------------------------------------------------------

void MobAdsNetwork::InitializeInterstitialAds() {
  on(AdFormat::Interstitial, AdEvent::Loaded, &MobAdsNetwork::OnInterstitialLoadedEvent);
  on(AdFormat::Interstitial, AdEvent::LoadFailed, &MobAdsNetwork::OnInterstitialFailedEvent);
  on(AdFormat::Interstitial, AdEvent::DisplayFailed, &MobAdsNetwork::InterstitialFailedToDisplayEvent);
  on(AdFormat::Interstitial, AdEvent::Hidden, &MobAdsNetwork::OnInterstitialDismissedEvent);
  on(AdFormat::Interstitial, AdEvent::RevenuePaid, &MobAdsNetwork::OnInterstitialRevenuePaidEvent);
  LoadInterstitial();
}

void MobAdsNetwork::InitializeRewardedAds() {
  on(AdFormat::Rewarded, AdEvent::Loaded, &MobAdsNetwork::OnRewardedAdLoadedEvent);
  on(AdFormat::Rewarded, AdEvent::LoadFailed, &MobAdsNetwork::OnRewardedAdFailedEvent);
  on(AdFormat::Rewarded, AdEvent::DisplayFailed, &MobAdsNetwork::OnRewardedAdFailedToDisplayEvent);
  on(AdFormat::Rewarded, AdEvent::Displayed, &MobAdsNetwork::OnRewardedAdDisplayedEvent);
  on(AdFormat::Rewarded, AdEvent::Clicked, &MobAdsNetwork::OnRewardedAdClickedEvent);
  on(AdFormat::Rewarded, AdEvent::Hidden, &MobAdsNetwork::OnRewardedAdDismissedEvent);
  on(AdFormat::Rewarded, AdEvent::RewardReceived, &MobAdsNetwork::OnRewardedAdReceivedRewardEvent);
  on(AdFormat::Rewarded, AdEvent::RevenuePaid, &MobAdsNetwork::OnRewardedAdRevenuePaidEvent);
  LoadRewardedAd();
}

void MobAdsNetwork::InitializeRewardedInterstitialAds() {
  const AdFormat f = AdFormat::RewardedInterstitial;
  on(f, AdEvent::Loaded, &MobAdsNetwork::OnRewardedInterstitialAdLoadedEvent);
  on(f, AdEvent::LoadFailed, &MobAdsNetwork::OnRewardedInterstitialAdFailedEvent);
  on(f, AdEvent::DisplayFailed, &MobAdsNetwork::OnRewardedInterstitialAdFailedToDisplayEvent);
  on(f, AdEvent::Displayed, &MobAdsNetwork::OnRewardedInterstitialAdDisplayedEvent);
  on(f, AdEvent::Clicked, &MobAdsNetwork::OnRewardedInterstitialAdClickedEvent);
  on(f, AdEvent::Hidden, &MobAdsNetwork::OnRewardedInterstitialAdDismissedEvent);
  on(f, AdEvent::RewardReceived, &MobAdsNetwork::OnRewardedInterstitialAdReceivedRewardEvent);
  on(f, AdEvent::RevenuePaid, &MobAdsNetwork::OnRewardedInterstitialAdRevenuePaidEvent);
  LoadRewardedInterstitialAd();
}

void MobAdsNetwork::InitializeBannerAds() {
  on(AdFormat::Banner, AdEvent::Loaded, &MobAdsNetwork::OnBannerAdLoadedEvent);
  on(AdFormat::Banner, AdEvent::LoadFailed, &MobAdsNetwork::OnBannerAdFailedEvent);
  on(AdFormat::Banner, AdEvent::Clicked, &MobAdsNetwork::OnBannerAdClickedEvent);
  on(AdFormat::Banner, AdEvent::RevenuePaid, &MobAdsNetwork::OnBannerAdRevenuePaidEvent);
  // There is no load call for the banner: the view is created, and OnBannerAdLoadedEvent shows it
  // when the service reports one loaded.
  ads().createView(AdFormat::Banner, settings_.bannerAdUnitId, engine::AdPosition::TopCenter);
  ads().setViewBackground(AdFormat::Banner, settings_.bannerAdUnitId, engine::AdColor{0.0f, 0.0f, 0.0f, 0.0f});
}

void MobAdsNetwork::InitializeMRecAds() {
  on(AdFormat::MediumRectangle, AdEvent::Loaded, &MobAdsNetwork::OnMRecAdLoadedEvent);
  on(AdFormat::MediumRectangle, AdEvent::LoadFailed, &MobAdsNetwork::OnMRecAdFailedEvent);
  on(AdFormat::MediumRectangle, AdEvent::Clicked, &MobAdsNetwork::OnMRecAdClickedEvent);
  on(AdFormat::MediumRectangle, AdEvent::RevenuePaid, &MobAdsNetwork::OnMRecAdRevenuePaidEvent);
  ads().createView(AdFormat::MediumRectangle, settings_.mrecAdUnitId, engine::AdPosition::BottomCenter);
}

// --- loads and shows -----------------------------------------------------------------------

void MobAdsNetwork::LoadInterstitial() {
  logInfo("Loading Interstitial Ad...");
  ads().load(AdFormat::Interstitial, settings_.interstitialAdUnitId);
}

void MobAdsNetwork::ShowInterstitial() {
  if (!ads().isReady(AdFormat::Interstitial, settings_.interstitialAdUnitId)) {
    // No load here: the format is already loading, or waiting for its retry.
    logInfo("Interstitial Ad Not Ready...");
    return;
  }
  logInfo("Showing Interstitial Ad...");
  ads().show(AdFormat::Interstitial, settings_.interstitialAdUnitId);
  // Asked for at once, and again by OnInterstitialDismissedEvent when the ad closes, so one shown
  // interstitial normally brings two load requests.
  LoadInterstitial();
}

void MobAdsNetwork::LoadRewardedAd() {
  logInfo("Loading Rewarded Ad...");
  ads().load(AdFormat::Rewarded, settings_.rewardedAdUnitId);
}

void MobAdsNetwork::ShowRewardedAd(Callback Success, Callback Fail) {
  // Stored before the ready test, so that the failAction run below is this caller's own. The
  // previous pair is dropped here, even if its ad never gave an answer.
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (!ads().isReady(AdFormat::Rewarded, settings_.rewardedAdUnitId)) {
    logInfo("Rewarded Ad Not Ready...");
    // Runs inside this call, before ShowRewardedAd returns, so the caller must have its state in
    // order first. Nothing else in this class runs failAction.
    if (failAction) failAction();
    return;
  }
  logInfo("Showing Rewarded Ad...");
  // Success comes through OnRewardedAdReceivedRewardEvent. Unlike ShowInterstitial, this asks for
  // no new load; the dismissal or display-failure handler does.
  ads().show(AdFormat::Rewarded, settings_.rewardedAdUnitId);
}

void MobAdsNetwork::OnSuccess() {
  if (successAction) successAction();
}

void MobAdsNetwork::LoadRewardedInterstitialAd() {
  logInfo("Loading Rewarded Ad...");
  // With no unit of its own configured this id is the rewarded one, and the format argument alone
  // separates the two loads.
  ads().load(AdFormat::RewardedInterstitial, settings_.rewardedInterstitialAdUnitId);
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
  if (!ads().isReady(AdFormat::RewardedInterstitial, settings_.rewardedInterstitialAdUnitId)) {
    logInfo("Rewarded Ad Not Ready...");
    return;
  }
  logInfo("Showing Rewarded Ad...");
  ads().show(AdFormat::RewardedInterstitial, settings_.rewardedInterstitialAdUnitId);
}

void MobAdsNetwork::showBanner() { ads().showView(AdFormat::Banner, settings_.bannerAdUnitId); }

void MobAdsNetwork::hideBanner() { ads().hideView(AdFormat::Banner, settings_.bannerAdUnitId); }

void MobAdsNetwork::ToggleBannerVisibility() {
  if (isBannerShowing) {
    hideBanner();
  } else {
    showBanner();
  }
  isBannerShowing = !isBannerShowing;
}

void MobAdsNetwork::ToggleMRecVisibility() {
  if (isMRecShowing) {
    ads().hideView(AdFormat::MediumRectangle, settings_.mrecAdUnitId);
  } else {
    ads().showView(AdFormat::MediumRectangle, settings_.mrecAdUnitId);
  }
  isMRecShowing = !isMRecShowing;
}

// --- back-off ------------------------------------------------------------------------------

float MobAdsNetwork::backOffSeconds(int failures) {
  // The exponent is capped, not the result: 1 failure gives 2^1 = 2 s, 3 give 8 s, and 6 or more
  // give 64 s. A count of 0 would give 1 s, but retryLoad adds one before it asks.
  return static_cast<float>(std::pow(2.0, std::min(kLongestBackOffPower, failures)));
}

// The failures argument refers to the calling format's own counter, so one method serves three
// formats without mixing their waits. Two failures in a row wait 2 s and 4 s; a load that then
// succeeds sets the counter to 0, and the next failure waits 2 s again.
void MobAdsNetwork::retryLoad(int& failures, const char* logPrefix, const char* loadOperation,
                              const AdEventInfo& info) {
  failures += 1;
  float delay = backOffSeconds(failures);
  logInfo("{}{}", logPrefix, info.errorCode);
  callLater(loadOperation, delay);
}

// --- interstitial --------------------------------------------------------------------------

void MobAdsNetwork::OnInterstitialLoadedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Interstitial loaded");
  // Ends the row of failures, so the next one starts again from the shortest wait.
  interstitialRetryAttempt = 0;
}

void MobAdsNetwork::OnInterstitialFailedEvent(const std::string&, const AdEventInfo& info) {
  retryLoad(interstitialRetryAttempt, "Interstitial failed to load with error code: ", "LoadInterstitial", info);
}

void MobAdsNetwork::InterstitialFailedToDisplayEvent(const std::string&, const AdEventInfo& info) {
  logInfo("Interstitial failed to display with error code: {}", info.errorCode);
  // Loaded again at once: a display failure is not a load failure, so it neither raises the count
  // nor waits.
  LoadInterstitial();
}

void MobAdsNetwork::OnInterstitialDismissedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Interstitial dismissed");
  LoadInterstitial();
}

void MobAdsNetwork::OnInterstitialRevenuePaidEvent(const std::string&, const AdEventInfo&) {
  logInfo("Interstitial revenue paid");
}

// --- rewarded ------------------------------------------------------------------------------

void MobAdsNetwork::OnRewardedAdLoadedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void MobAdsNetwork::OnRewardedAdFailedEvent(const std::string&, const AdEventInfo& info) {
  retryLoad(rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", "LoadRewardedAd", info);
}

void MobAdsNetwork::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdEventInfo& info) {
  logInfo("Rewarded ad failed to display with error code: {}", info.errorCode);
  LoadRewardedAd();
}

void MobAdsNetwork::OnRewardedAdDisplayedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded ad displayed");
}

void MobAdsNetwork::OnRewardedAdClickedEvent(const std::string&, const AdEventInfo&) { logInfo("Rewarded ad clicked"); }

void MobAdsNetwork::OnRewardedAdDismissedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded ad dismissed");
  // This is the reload after a shown rewarded ad, since ShowRewardedAd asks for none. The
  // callbacks stay untouched, so a reward event that arrives after the dismissal still runs
  // successAction.
  LoadRewardedAd();
}

void MobAdsNetwork::OnRewardedAdReceivedRewardEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded ad received reward");
  // Tested first because calling an empty std::function throws std::bad_function_call. The
  // callback stays stored, so every reward event runs it.
  if (successAction) successAction();
}

void MobAdsNetwork::OnRewardedAdRevenuePaidEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded ad revenue paid");
}

// --- rewarded interstitial -----------------------------------------------------------------

void MobAdsNetwork::OnRewardedInterstitialAdLoadedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded interstitial ad loaded");
  rewardedInterstitialRetryAttempt = 0;
}

void MobAdsNetwork::OnRewardedInterstitialAdFailedEvent(const std::string&, const AdEventInfo& info) {
  retryLoad(rewardedInterstitialRetryAttempt,
            "Rewarded interstitial ad failed to load with error code: ", "LoadRewardedInterstitialAd", info);
}

void MobAdsNetwork::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string&, const AdEventInfo& info) {
  logInfo("Rewarded interstitial ad failed to display with error code: {}", info.errorCode);
  LoadRewardedInterstitialAd();
}

void MobAdsNetwork::OnRewardedInterstitialAdDisplayedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded interstitial ad displayed");
}

void MobAdsNetwork::OnRewardedInterstitialAdClickedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded interstitial ad clicked");
}

void MobAdsNetwork::OnRewardedInterstitialAdDismissedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded interstitial ad dismissed");
  LoadRewardedInterstitialAd();
}

// Nothing is granted: the game has no use for this reward.
void MobAdsNetwork::OnRewardedInterstitialAdReceivedRewardEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded interstitial ad received reward");
}

void MobAdsNetwork::OnRewardedInterstitialAdRevenuePaidEvent(const std::string&, const AdEventInfo&) {
  logInfo("Rewarded interstitial ad revenue paid");
}

// --- banner and medium rectangle -------------------------------------------------------------

void MobAdsNetwork::OnBannerAdLoadedEvent(const std::string&, const AdEventInfo&) {
  logInfo("Banner ad loaded");
  // Runs at every banner load, so a banner put away with hideBanner returns with the next one that
  // loads.
  showBanner();
}

void MobAdsNetwork::OnBannerAdFailedEvent(const std::string&, const AdEventInfo& info) {
  // Logged only: unlike the full-screen formats, no failure is counted and no load is scheduled
  // from here.
  logInfo("Banner ad failed to load with error code: {}", info.errorCode);
}

void MobAdsNetwork::OnBannerAdClickedEvent(const std::string&, const AdEventInfo&) { logInfo("Banner ad clicked"); }

void MobAdsNetwork::OnBannerAdRevenuePaidEvent(const std::string&, const AdEventInfo&) {
  logInfo("Banner ad revenue paid");
}

// The medium rectangle's handlers only log; within this class its view is shown and hidden by
// ToggleMRecVisibility alone.
void MobAdsNetwork::OnMRecAdLoadedEvent(const std::string&, const AdEventInfo&) { logInfo("MRec ad loaded"); }

void MobAdsNetwork::OnMRecAdFailedEvent(const std::string&, const AdEventInfo& info) {
  logInfo("MRec ad failed to load with error code: {}", info.errorCode);
}

void MobAdsNetwork::OnMRecAdClickedEvent(const std::string&, const AdEventInfo&) { logInfo("MRec ad clicked"); }

void MobAdsNetwork::OnMRecAdRevenuePaidEvent(const std::string&, const AdEventInfo&) {
  logInfo("MRec ad revenue paid");
}
