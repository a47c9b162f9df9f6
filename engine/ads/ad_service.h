#pragma once
// What the game asks of an ad network: a key, a start that reports when it has finished,
// the privacy flags, and per format load / is-ready / show for an ad unit, plus the banner
// and the medium rectangle, which are views created once and shown or hidden.
//
// Everything the network has to say comes back as an event to the handlers subscribed for
// its format, on the main loop, on a later frame than the call that caused it: a handler
// may call the service again without being re-entered.
//
// The game's build uses LocalAdService (local_ad_service.h), a network of our own that
// behaves like a real one in test mode; tests install a scripted one (adServiceOf).

#include "engine/core/runtime.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MediumRectangle };
/// Written "interstitial", "rewarded", "rewarded-interstitial", "banner", "mrec".
std::string_view adFormatName(AdFormat format);
/// The format written `name`, or null.
const AdFormat* adFormatNamed(std::string_view name);
/// Interstitial, rewarded and rewarded interstitial: they cover the screen until closed.
bool coversScreen(AdFormat format);

enum class AdEvent { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, RewardReceived, RevenuePaid };
std::string_view adEventName(AdEvent event);

/// What comes with an event: the error code's name for failures ("NoFill", "NoNetwork"),
/// the reward for RewardReceived.
struct AdEventInfo {
  AdFormat format = AdFormat::Interstitial;
  AdEvent event = AdEvent::Loaded;
  std::string errorCode;
  std::string rewardLabel;
  int rewardAmount = 0;
};

enum class AdPosition { TopCenter, BottomCenter };

struct AdColor {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

class AdService : public Service {
 public:
  using InitializedHandler = std::function<void()>;
  /// Receives the ad unit the event is for and what came with it.
  using EventHandler = std::function<void(const std::string& adUnit, const AdEventInfo& info)>;

  virtual void setSdkKey(const std::string& key) = 0;
  virtual void subscribeInitialized(InitializedHandler handler) = 0;
  /// Starts the network without a list of ad units; "initialised" comes later.
  virtual void initialize() = 0;

  virtual void setUserConsent(bool consent) = 0;
  virtual void setDoNotSell(bool doNotSell) = 0;
  virtual void setAgeRestrictedUser(bool ageRestricted) = 0;

  virtual void subscribe(AdFormat format, AdEvent event, EventHandler handler) = 0;

  // --- full-screen formats ---
  virtual void load(AdFormat format, const std::string& adUnit) = 0;
  virtual bool isReady(AdFormat format, const std::string& adUnit) const = 0;
  virtual void show(AdFormat format, const std::string& adUnit) = 0;

  // --- views: the banner and the medium rectangle ---
  /// Creates the view and starts loading it; it is drawn once loaded and shown.
  virtual void createView(AdFormat format, const std::string& adUnit, AdPosition position) = 0;
  virtual void setViewBackground(AdFormat format, const std::string& adUnit, AdColor color) = 0;
  virtual void showView(AdFormat format, const std::string& adUnit) = 0;
  virtual void hideView(AdFormat format, const std::string& adUnit) = 0;
};

/// The runtime's ad service: an installed one, else a LocalAdService made on first use.
AdService& adServiceOf(Runtime& runtime);

}  // namespace engine
