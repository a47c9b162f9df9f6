/*
 * Plays an ad network through one queue of timed events. Requests such as load, show and close put
 * entries in pending_ with a due time, and frameStart takes out those that are due and hands them
 * to the subscribed handlers. An ad or view becomes loaded only when its Loaded event is
 * delivered, whereas shown_ and the sound pause change within the call itself. One full-screen ad
 * can be up at a time, and the countdown, the close button and the reward are all worked out from
 * it. Loads fail until the start has been delivered.
 */
#include "engine/ads/local_ad_service.h"

#include "engine/app_services/app_services.h"
#include "engine/app_services/settings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {
namespace {

constexpr float kDefaultLoadSeconds = 1.0f;
constexpr float kDefaultViewRefreshSeconds = 30.0f;

// For MediumRectangle this gives "ads.fill.mrec", the same short name the format table holds.
std::string fillSetting(AdFormat format) { return "ads.fill." + std::string(adFormatName(format)); }

bool isRewarded(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

}  // namespace

std::string_view adViewStateName(AdViewState state) {
  switch (state) {
    case AdViewState::Shown: return "shown";
    case AdViewState::Hidden: return "hidden";
    case AdViewState::None: break;
  }
  return "none";
}

LocalAdService::LocalAdService(Runtime& runtime) : runtime_(runtime), settings_(runtime.service<Settings>()) {}

LocalAdService::~LocalAdService() = default;

double LocalAdService::now() const { return runtime_.clock().realTime(); }

// The list is run once, when the start is delivered; a handler added after that is stored but not
// called.
void LocalAdService::subscribeInitialized(InitializedHandler handler) {
  initializedHandlers_.push_back(std::move(handler));
}

void LocalAdService::initialize() {
  if (initializing_ || initialized_) return;  // a network starts once
  initializing_ = true;
  if (!hasKey_) logWarning("ad service: started without an SDK key; only test ads will fill");
  logDebug("ad service: starting");
  // Due at once, yet initialized_ turns true only when a frameStart delivers this entry, so a load
  // made right after initialize() still answers "NotInitialized".
  Pending finished{now(), {}, {}, true};
  pending_.push_back(std::move(finished));
}

void LocalAdService::subscribe(AdFormat format, AdEvent event, EventHandler handler) {
  handlers_[{format, event}].push_back(std::move(handler));
}

// The first reason that applies wins: offline with filling switched off reports "NoNetwork", not
// "NoFill".
std::string LocalAdService::loadFailure(AdFormat format) const {
  if (!initialized_) return "NotInitialized";
  if (runtime_.service<AppServices>().internetReachability() == Reachability::NotReachable) return "NoNetwork";
  if (!settings_.getBool(fillSetting(format), true)) return "NoFill";
  return {};
}

// The outcome is settled when the load is asked for and only its delivery waits: with a delay of 1
// s, going offline after 0.5 s does not turn a Loaded into a failure. A negative delay setting
// counts as 0.
void LocalAdService::answerLoad(AdFormat format, const std::string& adUnit) {
  double delay = std::max(0.0f, settings_.getFloat("ads.loadSeconds", kDefaultLoadSeconds));
  std::string failure = loadFailure(format);
  post(format, failure.empty() ? AdEvent::Loaded : AdEvent::LoadFailed, adUnit, delay, failure);
}

void LocalAdService::load(AdFormat format, const std::string& adUnit) {
  // Counts calls to load() alone; the refreshes of a view go straight to answerLoad and are left
  // out.
  ++loadRequests_[format];
  logDebug("ad service: load {}", adFormatName(format));
  answerLoad(format, adUnit);
}

bool LocalAdService::isReady(AdFormat format, const std::string& adUnit) const {
  auto found = loaded_.find({format, adUnit});
  return found != loaded_.end() && found->second;
}

// Views keep their loaded flag in views_, full-screen ads theirs in loaded_, so the format decides
// which map is searched.
bool LocalAdService::anyReady(AdFormat format) const {
  if (!coversScreen(format)) {
    return std::any_of(views_.begin(), views_.end(),
                       [format](const auto& entry) { return entry.first.first == format && entry.second.loaded; });
  }
  return std::any_of(loaded_.begin(), loaded_.end(),
                     [format](const auto& entry) { return entry.first.first == format && entry.second; });
}

int LocalAdService::loadRequests(AdFormat format) const {
  auto found = loadRequests_.find(format);
  return found == loadRequests_.end() ? 0 : found->second;
}

void LocalAdService::show(AdFormat format, const std::string& adUnit) {
  logDebug("ad service: show {}", adFormatName(format));
  if (!coversScreen(format)) return;
  if (!isReady(format, adUnit)) {
    post(format, AdEvent::DisplayFailed, adUnit, 0.0, "NotReady");
    return;
  }
  // Tested before the loaded flag is cleared, so an ad refused because another is up stays ready
  // for a later show.
  if (shown_) {
    post(format, AdEvent::DisplayFailed, adUnit, 0.0, "AlreadyShowing");
    return;
  }
  loaded_[{format, adUnit}] = false;  // a loaded ad is shown once
  shown_ = ShownAd{format, adUnit, now(), false};
  // The sound stops within this call, while Displayed and RevenuePaid reach their handlers at a
  // frameStart.
  coverGame(true);
  post(format, AdEvent::Displayed, adUnit, 0.0);
  post(format, AdEvent::RevenuePaid, adUnit, 0.0);
}

// --- views -------------------------------------------------------------------------------

void LocalAdService::createView(AdFormat format, const std::string& adUnit, AdPosition position) {
  if (coversScreen(format)) return;
  UnitKey key{format, adUnit};
  // A second creation changes nothing: the view keeps its first position and its load schedule.
  if (views_.count(key) > 0) return;
  views_[key].position = position;
  // Due at once, but refreshViews does nothing before the start is delivered, so a view created
  // early waits for it instead of failing with "NotInitialized".
  nextViewLoad_[key] = now();
}

void LocalAdService::setViewBackground(AdFormat format, const std::string& adUnit, AdColor color) {
  if (auto found = views_.find({format, adUnit}); found != views_.end()) found->second.background = color;
}

void LocalAdService::showView(AdFormat format, const std::string& adUnit) {
  logDebug("ad service: show {}", adFormatName(format));
  // Only a wish is recorded, so a view may be shown before it has loaded; viewState reports Shown
  // once both flags are set.
  if (auto found = views_.find({format, adUnit}); found != views_.end()) found->second.showRequested = true;
}

void LocalAdService::hideView(AdFormat format, const std::string& adUnit) {
  logDebug("ad service: hide {}", adFormatName(format));
  if (auto found = views_.find({format, adUnit}); found != views_.end()) found->second.showRequested = false;
}

// Keys sort by format and then ad unit, hence the first match. Views are not erased, so the
// pointer lasts as long as the service.
const AdView* LocalAdService::view(AdFormat format) const {
  for (const auto& [key, view] : views_) {
    if (key.first == format) return &view;
  }
  return nullptr;
}

AdViewState LocalAdService::viewState(AdFormat format) const {
  const AdView* found = view(format);
  if (found == nullptr) return AdViewState::None;
  return found->showRequested && found->loaded ? AdViewState::Shown : AdViewState::Hidden;
}

// A created view loads at once and then again every refresh interval, as real banners do.
// The interval is read when a load is due, not every frame: that is when it is used, and a
// setting's lookup (the environment included) is dear at the frame rate.
void LocalAdService::refreshViews() {
  if (!initialized_) return;
  for (auto& [key, due] : nextViewLoad_) {
    if (now() < due) continue;
    answerLoad(key.first, key.second);
    // The floor of 1 s keeps a setting of 0 from loading on every frame. Counting from now, not
    // from the old due time, means a long frame causes one load and no burst to catch up.
    due = now() + std::max(1.0f, settings_.getFloat("ads.bannerRefreshSeconds", kDefaultViewRefreshSeconds));
  }
}

// --- the full-screen ad on screen ----------------------------------------------------------

double LocalAdService::secondsShown() const { return shown_ ? now() - shown_->shownAt : 0.0; }

int LocalAdService::countdownLeft() const {
  if (!shown_ || !isRewarded(shown_->format) || shown_->rewardGranted) return 0;
  // Rounded up, so the count reads 10 at the start and 8 after 2.5 s (7.5 left), and does not
  // reach 0 before the full time has passed.
  return static_cast<int>(std::ceil(kRewardCountdownSeconds - secondsShown()));
}

bool LocalAdService::closeButtonShown() const {
  if (!shown_) return false;
  // Follows the grant, not the clock, so the button cannot appear before the reward has been
  // posted.
  if (isRewarded(shown_->format)) return shown_->rewardGranted;
  return secondsShown() >= kCloseButtonSeconds;
}

void LocalAdService::advanceShownAd() {
  if (!shown_ || !isRewarded(shown_->format) || shown_->rewardGranted) return;
  if (secondsShown() < kRewardCountdownSeconds) return;
  // The flag keeps the reward to one per ad: later frames return early, and grantAndClose checks
  // it too.
  shown_->rewardGranted = true;
  post(shown_->format, AdEvent::RewardReceived, shown_->adUnit, 0.0);
}

void LocalAdService::takeDown() {
  shown_.reset();
  coverGame(false);
}

bool LocalAdService::pressCloseButton() { return closeButtonShown() && close(); }

bool LocalAdService::close() {
  if (!shown_) return false;
  // Posted before takeDown, which empties shown_ and with it the format and ad unit needed here.
  post(shown_->format, AdEvent::Hidden, shown_->adUnit, 0.0);
  takeDown();
  return true;
}

bool LocalAdService::grantAndClose() {
  if (!shown_ || !isRewarded(shown_->format)) return false;
  // Posted ahead of the Hidden that close() adds, so handlers hear of the reward first.
  if (!shown_->rewardGranted) post(shown_->format, AdEvent::RewardReceived, shown_->adUnit, 0.0);
  return close();
}

// Ends the ad with DisplayFailed and no Hidden, so a game that waits for an ad to end has to
// subscribe to both.
bool LocalAdService::failDisplay() {
  if (!shown_) return false;
  post(shown_->format, AdEvent::DisplayFailed, shown_->adUnit, 0.0, "DisplayFailed");
  takeDown();
  return true;
}

bool LocalAdService::click() {
  if (!shown_) return false;
  post(shown_->format, AdEvent::Clicked, shown_->adUnit, 0.0);
  return true;
}

// The game's sound holds while an ad covers it, and comes back as the game had it.
void LocalAdService::coverGame(bool covered) {
  auto& mixer = runtime_.service<AudioMixer>();
  if (covered && !mixer.paused()) {
    mixer.setPaused(true);
    // Set only when this service did the pausing. If the game had already paused the mixer, the
    // flag stays false and taking the ad down leaves the sound paused.
    pausedSound_ = true;
  } else if (!covered && pausedSound_) {
    mixer.setPaused(false);
    pausedSound_ = false;
  }
}

// --- events ------------------------------------------------------------------------------

void LocalAdService::post(AdFormat format, AdEvent event, const std::string& adUnit, double delay,
                          std::string errorCode) {
  AdEventInfo info{format, event, std::move(errorCode), {}, 0};
  if (event == AdEvent::RewardReceived) {
    info.rewardLabel = kRewardLabel;
    info.rewardAmount = kRewardAmount;
  }
  pending_.push_back({now() + delay, adUnit, std::move(info)});
}

void LocalAdService::deliver(const Pending& pending) {
  const AdEventInfo& info = pending.info;
  if (pending.initialization) {
    initializing_ = false;
    initialized_ = true;
    logDebug("ad service: started");
    // Runs over a copy, since a handler may subscribe another and so reallocate the list. Both
    // flags are already set, so a handler can load straight away.
    for (const auto& handler : std::vector<InitializedHandler>(initializedHandlers_)) handler();
    return;
  }
  // Readiness is recorded before the handlers run, so a Loaded handler can call show() at once.
  if (coversScreen(info.format) && info.event == AdEvent::Loaded) loaded_[{info.format, pending.adUnit}] = true;
  if (!coversScreen(info.format) && info.event == AdEvent::Loaded) {
    if (auto view = views_.find({info.format, pending.adUnit}); view != views_.end()) view->second.loaded = true;
  }
  auto found = handlers_.find({info.format, info.event});
  if (found == handlers_.end()) return;
  for (const auto& handler : std::vector<EventHandler>(found->second)) handler(pending.adUnit, info);
}

void LocalAdService::frameStart() {
  // Both steps come before the queue is split, so a reward that falls due in this frame also goes
  // out in it.
  advanceShownAd();
  refreshViews();
  // What is due now goes out in the order it was posted; what its handlers post waits for a
  // later frame.
  std::vector<Pending> due;
  // Entries still waiting move to the front and due ones to the back, each group in posting order.
  // At time 5.0, entries due at 5.0, 6.0 and 4.9 leave the second waiting and deliver the first,
  // then the third.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now(); });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  for (const Pending& pending : due) {
    // Caught per entry, so one failing handler does not hold up the other events; the remaining
    // handlers of that same event are skipped.
    try {
      deliver(pending);
    } catch (const std::exception& fault) {
      logError("ad service: the handler of {} {} failed: {}", adFormatName(pending.info.format),
               adEventName(pending.info.event), fault.what());
    }
  }
}

// Goes through adServiceOf, so asking may itself install the local service.
LocalAdService* localAdServiceOf(Runtime& runtime) { return dynamic_cast<LocalAdService*>(&adServiceOf(runtime)); }

}  // namespace engine
