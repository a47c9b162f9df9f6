#pragma once
// The game's one point of contact with the ad service. Only the rewarded ad is here yet: the
// gameplay manager's level skip asks for it and gets exactly one of two callbacks, `Success`
// once the reward is earned, or `Fail` at once when no rewarded ad is ready. An ad closed
// before its reward calls neither.
//
// This is a stand-in until the ad component lands: it is always live, and what the rewarded
// ad does is set through the "MobAdsNetworkStandIn" record (scripts) or the static fields
// below (tests). By default no rewarded ad is ready.

#include <functional>

class MobAdsNetwork {
 public:
  using Callback = std::function<void()>;

  /// The live ad component; the stand-in is live from program start.
  static MobAdsNetwork* instance;

  /// Kept until the next ShowRewardedAd replaces them.
  Callback successAction;
  Callback failAction;

  void ShowRewardedAd(Callback Success, Callback Fail);

  // --- stand-in behaviour ---
  /// A rewarded ad is loaded; false makes ShowRewardedAd call `Fail` at once.
  inline static bool standInRewardedReady = false;
  /// The shown ad grants its reward (`Success`); false closes it early, calling neither.
  inline static bool standInGrantsReward = true;
};
