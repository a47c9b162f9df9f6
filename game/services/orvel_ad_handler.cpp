/*
 * Passes named ad requests to the ad component that is live at that moment. The requests look it
 * up through liveAdComponent on each call and do nothing when it returns null, so no pointer is
 * kept between calls. The shared flag toldNoAdComponent limits the absence warning to one until
 * adComponentIsLive clears it. Starting the services is guarded separately, by
 * GameConstants::firstTimeAdCheck.
 */
#include "game/services/orvel_ad_handler.h"

#include "engine/core/log.h"
#include "game/services/analytics.h"
#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

namespace {

bool toldNoAdComponent = false;

// Every placement says its name in the developer log, whether or not an ad follows.
MobAdsNetwork* liveAdComponent(const char* placement) {
  engine::logDebug("ad placement: {}", placement);
  if (MobAdsNetwork::instance == nullptr && !toldNoAdComponent) {
    toldNoAdComponent = true;
    engine::logWarning("no ad component is live: ad placements ({} and later ones) do nothing until one is", placement);
  }
  return MobAdsNetwork::instance;
}

// The placement name goes to the log alone; the component is not told which placement asked.
void showInterstitialAt(const char* placement) {
  if (MobAdsNetwork* ads = liveAdComponent(placement)) ads->ShowInterstitial();
}

}  // namespace

void OrvelAdHandler::adComponentIsLive() { toldNoAdComponent = false; }

void OrvelAdHandler::initializeSDK(bool consent) {
  // The answer changes nothing: both start the services alike.
  MobAdsNetwork* ads = liveAdComponent(consent ? "initializeSDK true" : "initializeSDK false");
  // Tested after the lookup, so repeated calls are still logged.
  // GameConstants::resetToInitialValues clears this flag, and the next call with a live component
  // then starts the services again.
  if (GameConstants::firstTimeAdCheck) return;
  if (ads == nullptr) return;  // not spent: the services start at a call with a live component
  GameConstants::firstTimeAdCheck = true;
  ads->InitializeAds();
  Analytics::initialize(true);
}

void OrvelAdHandler::showBanner() {
  if (MobAdsNetwork* ads = liveAdComponent("showBanner")) ads->showBanner();
}

void OrvelAdHandler::hideBanner() {
  if (MobAdsNetwork* ads = liveAdComponent("hideBanner")) ads->hideBanner();
}

void OrvelAdHandler::showPlayButtonInterstitial() { showInterstitialAt("showPlayButtonInterstitial"); }
void OrvelAdHandler::showPauseMenuInterstitial() { showInterstitialAt("showPauseMenuInterstitial"); }
void OrvelAdHandler::showExitInterstitial() { showInterstitialAt("showExitInterstitial"); }
void OrvelAdHandler::showSuccessInterstitial() { showInterstitialAt("showSuccessInterstitial"); }
void OrvelAdHandler::showFailureInterstitial() { showInterstitialAt("showFailureInterstitial"); }
void OrvelAdHandler::showPauseInterstitial() { showInterstitialAt("showPauseInterstitial"); }

void OrvelAdHandler::loadRewaredVideo() {
  if (MobAdsNetwork* ads = liveAdComponent("loadRewaredVideo")) ads->LoadRewardedInterstitialAd();
}

void OrvelAdHandler::showRewardedVideo() {
  if (MobAdsNetwork* ads = liveAdComponent("showRewardedVideo")) ads->ShowRewardedInterstitialAd();
}

// A constant answer: neither the live component nor what it has loaded is consulted.
bool OrvelAdHandler::isConsoliRewardedAvailable() { return false; }
