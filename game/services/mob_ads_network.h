#pragma once
// The game's one point of contact with the ad network (engine::AdService). One instance is
// live at a time and outlives scene loads; a later copy removes itself on creation.
//
// It starts the network once the device is online, trying again every 5 s of real time
// while it is not (at most one wait pending); once the network reports that it has started
// it sets the privacy flags and sets up four formats, in this order: interstitial, rewarded,
// rewarded interstitial, banner. It keeps one ad of each full-screen format loaded: it
// reloads after every show, dismissal and display failure, and retries a failed load after
// 2, 4, 8, 16, 32, then 64 s of game time (a delayed call of the format's load operation),
// each format with its own count of failures in a row. The banner sits at the top centre
// and is shown whenever one has loaded.
//
// The rewarded ad answers its caller through two callbacks: `Success` once the reward is
// earned, or `Fail` at once when no rewarded ad is ready. An ad closed before its reward or
// failing to display calls neither.

#include "engine/ads/ad_service.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/services/ad_settings.h"

#include <functional>
#include <string>

class MobAdsNetwork : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr double kInitializeRetrySeconds = 5.0;
  static constexpr int kLongestBackOffPower = 6;  ///< 2^6 = 64 s

  bool isBannerShowing = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;
  /// A 5-second initialisation wait is pending.
  bool initializedCalled = false;

  /// The live instance; null until the first is created, and again once it is gone.
  static MobAdsNetwork* instance;

  /// Kept until the next ShowRewardedAd replaces them.
  Callback successAction;
  Callback failAction;

  ~MobAdsNetwork() override;

  void InitializeAds();
  void setGDPR();
  /// Starts the timed routine of the initialisation retry.
  void InitializeWithTimeDelay();
  void LoadInterstitial();
  void ShowInterstitial();
  void LoadRewardedAd();
  void ShowRewardedAd(Callback Success, Callback Fail);
  void OnSuccess();
  void LoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();
  void showBanner();
  void hideBanner();
  void ToggleBannerVisibility();
  void ToggleMRecVisibility();

  /// The seconds a format waits before its next load after `failures` failed loads in a row.
  static float backOffSeconds(int failures);

  void onCreate() override;
  void onRemoved() override;

 private:
  using Handler = void (MobAdsNetwork::*)(const std::string& adUnit, const engine::AdEventInfo& info);

  engine::AdService& ads();
  engine::Routine initializeWithTimeDelay();
  void on(engine::AdFormat format, engine::AdEvent event, Handler handler);
  void retryLoad(int& failures, const char* logPrefix, const char* loadOperation, const engine::AdEventInfo& info);

  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  void InitializeBannerAds();
  void InitializeMRecAds();

  void OnInterstitialLoadedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnInterstitialFailedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void InterstitialFailedToDisplayEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnInterstitialDismissedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnInterstitialRevenuePaidEvent(const std::string& adUnit, const engine::AdEventInfo& info);

  void OnRewardedAdLoadedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdFailedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdDisplayedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdClickedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdDismissedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnit, const engine::AdEventInfo& info);

  void OnRewardedInterstitialAdLoadedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdFailedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdFailedToDisplayEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdDisplayedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdClickedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdDismissedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdReceivedRewardEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnRewardedInterstitialAdRevenuePaidEvent(const std::string& adUnit, const engine::AdEventInfo& info);

  void OnBannerAdLoadedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnBannerAdFailedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnBannerAdClickedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnBannerAdRevenuePaidEvent(const std::string& adUnit, const engine::AdEventInfo& info);

  void OnMRecAdLoadedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnMRecAdFailedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnMRecAdClickedEvent(const std::string& adUnit, const engine::AdEventInfo& info);
  void OnMRecAdRevenuePaidEvent(const std::string& adUnit, const engine::AdEventInfo& info);

  game::AdSettings settings_;
  bool startRequested_ = false;  // the network was asked to start: its handlers are subscribed
};
