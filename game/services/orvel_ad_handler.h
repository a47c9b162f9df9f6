#pragma once
// The game's named ad placements. Each asks the live ad component for its ad
// unconditionally (no cap, no counter, no time gate): whether an ad shows depends only on
// what the ad component has loaded. All interstitial placements show the same ad unit.
//
// initializeSDK starts the ad and analytics services, once per process, on the first
// answer to the privacy screen; the answer itself changes nothing.
//
// A placement reached while no ad component is live writes one warning and does nothing,
// until a component is live again; initializeSDK then waits for a later call.

struct OrvelAdHandler {
  OrvelAdHandler() = delete;

  static void initializeSDK(bool consent);
  static void showBanner();
  static void hideBanner();
  static void showPlayButtonInterstitial();
  static void showPauseMenuInterstitial();
  static void showExitInterstitial();
  static void showSuccessInterstitial();
  static void showFailureInterstitial();
  static void showPauseInterstitial();
  static void loadRewaredVideo();
  static void showRewardedVideo();
  static bool isConsoliRewardedAvailable();

  /// An ad component has become live (MobAdsNetwork's creation): a later absence is told again.
  static void adComponentIsLive();
};
