#pragma once
// The game's named ad placements. Each asks the ad component for its ad unconditionally;
// whether an ad shows depends only on what the ad component has loaded.
//
// For now every placement only writes its name to the log ("OrvelAdHandler.showBanner"), so
// the call sites and their order can be tested; the ad component fills in the bodies.

struct OrvelAdHandler {
  OrvelAdHandler() = delete;

  /// Starts the ad and analytics services, once per run of the game (GameConstants::
  /// firstTimeAdCheck); later calls return at once. Both privacy answers start them alike.
  static void initializeSDK(bool consent);
  static void showBanner();
  static void showPlayButtonInterstitial();
  static void showExitInterstitial();
  static void showSuccessInterstitial();
  static void showFailureInterstitial();
  static void showPauseInterstitial();
};
