#pragma once
// The game's own ad network, in test mode: no ad ever leaves the machine, every creative is
// one of ours, and how it behaves is set by settings, read at each request:
//
//   ads.loadSeconds          real seconds before a load answers (default 1)
//   ads.fill.FORMAT          yes/no: whether a load of FORMAT fills (default yes); FORMAT is
//                            interstitial, rewarded, rewarded-interstitial, banner or mrec
//   ads.bannerRefreshSeconds real seconds between two loads of a created view (default 30)
//   internet                 "offline" makes every load fail with "NoNetwork"
//
// A shown full-screen ad covers the game until it is closed: the sound is paused meanwhile,
// the window draws the creative and takes the player's input (engine/window), and its close
// button appears after 3 s; a rewarded ad counts 10 s down first, then grants its reward and
// shows the button. Headless, nothing closes it by itself: a script (close, grantAndClose,
// failDisplay) or the autoplay bot (pressCloseButton) acts on it.
//
// "Real time" is the runtime clock's unscaled time: it runs while the game is paused, and
// headless it advances by the fixed frame time, so runs repeat exactly.

#include "engine/ads/ad_service.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Settings;

/// The full-screen ad on screen.
struct ShownAd {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnit;
  double shownAt = 0.0;  ///< real seconds
  bool rewardGranted = false;
};

enum class AdViewState { None, Hidden, Shown };
/// Written "none", "hidden", "shown".
std::string_view adViewStateName(AdViewState state);

struct AdView {
  AdPosition position = AdPosition::TopCenter;
  AdColor background;
  bool showRequested = false;
  bool loaded = false;
};

class LocalAdService : public AdService {
 public:
  static constexpr double kCloseButtonSeconds = 3.0;
  static constexpr double kRewardCountdownSeconds = 10.0;
  static constexpr const char* kRewardLabel = "reward";
  static constexpr int kRewardAmount = 1;

  explicit LocalAdService(Runtime& runtime);
  ~LocalAdService() override;

  // --- AdService ---
  void setSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
  void subscribeInitialized(InitializedHandler handler) override;
  void initialize() override;
  void setUserConsent(bool consent) override { consent_ = consent; }
  void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
  void setAgeRestrictedUser(bool ageRestricted) override { ageRestricted_ = ageRestricted; }
  void subscribe(AdFormat format, AdEvent event, EventHandler handler) override;
  void load(AdFormat format, const std::string& adUnit) override;
  bool isReady(AdFormat format, const std::string& adUnit) const override;
  void show(AdFormat format, const std::string& adUnit) override;
  void createView(AdFormat format, const std::string& adUnit, AdPosition position) override;
  void setViewBackground(AdFormat format, const std::string& adUnit, AdColor color) override;
  void showView(AdFormat format, const std::string& adUnit) override;
  void hideView(AdFormat format, const std::string& adUnit) override;

  // --- what is on screen, for the window, scripts and the bot ---
  bool initialized() const { return initialized_; }
  const std::optional<ShownAd>& shown() const { return shown_; }
  double secondsShown() const;
  /// Whole seconds left of a rewarded ad's countdown; 0 once the reward is granted.
  int countdownLeft() const;
  bool closeButtonShown() const;
  /// A loaded ad of `format` for any ad unit.
  bool anyReady(AdFormat format) const;
  int loadRequests(AdFormat format) const;
  /// The view of `format` (the first created, by ad unit), and its state.
  AdViewState viewState(AdFormat format) const;
  const AdView* view(AdFormat format) const;
  bool privacyConsent() const { return consent_; }
  bool privacyDoNotSell() const { return doNotSell_; }
  bool privacyAgeRestricted() const { return ageRestricted_; }

  // --- acting on the full-screen ad; each is false when none is up ---
  /// The player's close button: only once it is shown.
  bool pressCloseButton();
  /// Closes the ad whatever its countdown (a reward not yet granted is not).
  bool close();
  /// A rewarded ad grants its reward now, then closes; false for an interstitial.
  bool grantAndClose();
  /// The ad fails to display and goes.
  bool failDisplay();
  /// The player taps the creative.
  bool click();

  void frameStart() override;

 private:
  struct Pending {
    double due;
    std::string adUnit;
    AdEventInfo info;
    bool initialization = false;  ///< the start has finished (no format, no unit)
  };
  using UnitKey = std::pair<AdFormat, std::string>;

  double now() const;
  void post(AdFormat format, AdEvent event, const std::string& adUnit, double delay, std::string errorCode = {});
  /// Why a load of `format` fails now ("NoNetwork", "NoFill"), or empty when it fills.
  std::string loadFailure(AdFormat format) const;
  void answerLoad(AdFormat format, const std::string& adUnit);
  void deliver(const Pending& pending);
  void takeDown();
  void coverGame(bool covered);
  void advanceShownAd();
  void refreshViews();

  Runtime& runtime_;
  Settings& settings_;
  bool hasKey_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  bool consent_ = false;
  bool doNotSell_ = false;
  bool ageRestricted_ = false;
  std::vector<InitializedHandler> initializedHandlers_;
  std::map<std::pair<AdFormat, AdEvent>, std::vector<EventHandler>> handlers_;
  std::vector<Pending> pending_;
  std::map<UnitKey, bool> loaded_;
  std::map<AdFormat, int> loadRequests_;
  std::map<UnitKey, AdView> views_;
  std::map<UnitKey, double> nextViewLoad_;
  std::optional<ShownAd> shown_;
  bool pausedSound_ = false;  // we paused the sound, and restore it on close
};

/// The runtime's LocalAdService, or null when another ad service is installed.
LocalAdService* localAdServiceOf(Runtime& runtime);

}  // namespace engine
