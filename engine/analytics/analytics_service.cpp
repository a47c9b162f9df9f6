/*
 * Turns game calls into JSON events, stores them and steers the background sender. Each public
 * event method goes through record(), which stamps the event, appends it to the file or memory
 * queue, trims the queue and wakes the sender. Separately, frameEnd() polls twice a second,
 * passing changed settings to the sender and logging changes in its status. The service and the
 * sender share the queue file but not a connection, so the size kept here is only an estimate
 * between queries.
 */
#include "engine/analytics/analytics_service.h"

#include "engine/analytics/http_post.h"
#include "engine/app_services/app_services.h"
#include "engine/app_services/settings.h"
#include "engine/app_services/web_address.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

// Settings are looked at this often (real seconds), not every frame.
constexpr double kCheckSeconds = 0.5;

}  // namespace

// Without a data directory, or when the file cannot be opened, queue_ stays null and file_ empty.
// That pair selects the memory queue everywhere else and keeps updateSender() from ever making a
// sender.
AnalyticsService::AnalyticsService(Runtime& runtime)
    : runtime_(runtime), settings_(runtime.service<Settings>()), session_(newAnalyticsId()) {
  const std::filesystem::path& dataDir = runtime.options().dataDir;
  if (dataDir.empty()) return;
  std::string error;
  queue_ = AnalyticsQueue::open(dataDir / kAnalyticsFileName, error);
  if (!queue_) {
    logError("analytics queue {} cannot be used ({}); events are kept in memory for this run",
             (dataDir / kAnalyticsFileName).string(), error);
    return;
  }
  file_ = dataDir / kAnalyticsFileName;
  // Events left by earlier runs count towards the limit too.
  knownSize_ = queue_->size();
}

// Members go in reverse order of declaration, so sender_ joins its thread before queue_ closes.
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::initialize() {
  record({{"type", "initialize"}});
  // Set before updateSender(), which copies it into the settings as the permission to send; the
  // change takes effect now, not at the next poll.
  initialized_ = true;
  updateSender();
}

void AnalyticsService::progression(std::string_view status, std::string_view first, std::string_view second,
                                   int score) {
  record({{"type", "progression"}, {"status", status}, {"first", first}, {"second", second}, {"score", score}});
}

void AnalyticsService::design(std::string_view eventId) { record({{"type", "design"}, {"eventId", eventId}}); }

void AnalyticsService::ad(std::string_view action, std::string_view adType, std::string_view sdkName,
                          std::string_view placement) {
  record({{"type", "ad"}, {"action", action}, {"adType", adType}, {"sdkName", sdkName}, {"placement", placement}});
}

void AnalyticsService::endOfPlay() { record({{"type", "end-of-play"}}); }

void AnalyticsService::record(AnalyticsJson event) {
  event["id"] = newAnalyticsId();
  event["session"] = session_;
  event["time"] = analyticsTimeNow();
  std::string line = describeAnalyticsEvent(event);
  logDebug("analytics event: {}", line);
  thisRun_.push_back(std::move(line));
  // Invalid UTF-8 is replaced rather than thrown on, so odd text from a caller cannot stop the
  // game and the stored row still parses when it is batched.
  std::string body = event.dump(-1, ' ', false, AnalyticsJson::error_handler_t::replace);
  if (queue_) {
    sqlite::Status status = queue_->append(body);
    if (!status.ok()) logError("analytics event could not be queued in {} ({})", file_.string(), status.message);
    // May run high, as the sender deletes rows through its own connection; keepWithinLimit() asks
    // the file before dropping anything.
    ++knownSize_;
  } else {
    memory_.push_back(std::move(body));
  }
  keepWithinLimit();
  // Comes after the append, so the woken sender finds the new event.
  if (sender_) sender_->wake();
}

void AnalyticsService::keepWithinLimit() {
  int limit = std::max(1, settings_.getInt("analytics.queueLimit", kDefaultQueueLimit));
  // Spares a size query for each event while the estimate is within the limit.
  if (knownSize_ <= limit && static_cast<std::int64_t>(memory_.size()) <= limit) return;
  std::int64_t excess = 0;
  if (queue_) {
    knownSize_ = queue_->size();  // the sender may have taken some meanwhile
    // With a limit of 10000, an estimate of 10001 and a real size of 9950, the excess is -50:
    // nothing is dropped and counting goes on from 9950.
    excess = knownSize_ - limit;
    if (excess > 0 && queue_->dropOldest(excess).ok()) knownSize_ = limit;
  } else {
    excess = static_cast<std::int64_t>(memory_.size()) - limit;
    while (static_cast<std::int64_t>(memory_.size()) > limit) memory_.pop_front();
  }
  if (excess > 0 && !reportedFull_) {
    reportedFull_ = true;
    logWarning("analytics queue is full ({} events): the oldest events are dropped", limit);
  }
}

// Also refreshes knownSize_, which is why it is not const.
std::int64_t AnalyticsService::queued() {
  return queue_ ? (knownSize_ = queue_->size()) : static_cast<std::int64_t>(memory_.size());
}

SenderSettings AnalyticsService::senderSettings() {
  SenderSettings s;
  std::string endpoint = settings_.getString("analytics.endpoint");
  if (isOpenableWebAddress(endpoint)) {
    s.endpoint = endpoint;
  } else if (!endpoint.empty() && !reportedBadEndpoint_) {
    reportedBadEndpoint_ = true;
    logWarning("setting \"analytics.endpoint\" is not an http(s) address; analytics events stay in the local queue");
  }
  s.online = runtime_.service<AppServices>().internetReachability() != Reachability::NotReachable;
  s.started = initialized_;
  s.batchSize = std::max(1, settings_.getInt("analytics.batchSize", s.batchSize));
  // The floor matters: libcurl takes a timeout of 0 as no timeout at all.
  s.timeoutSeconds = std::max(0.05f, settings_.getFloat("analytics.timeoutSeconds", 10.0f));
  s.retryMinSeconds = std::max(0.01f, settings_.getFloat("analytics.retrySeconds", 1.0f));
  // Never below the first wait: a retry of 90 with a maximum of 60 gives 90 for both.
  s.retryMaxSeconds = std::max<double>(s.retryMinSeconds, settings_.getFloat("analytics.retryMaxSeconds", 60.0f));
  return s;
}

void AnalyticsService::updateSender() {
  if (!queue_) return;
  SenderSettings s = senderSettings();
  // Only the first sender needs an endpoint. Once one exists, an emptied endpoint is passed on,
  // which is how sending stops.
  if (!sender_ && s.endpoint.empty()) return;
  auto same = [](const SenderSettings& a, const SenderSettings& b) {
    return a.endpoint == b.endpoint && a.online == b.online && a.started == b.started && a.batchSize == b.batchSize &&
           a.timeoutSeconds == b.timeoutSeconds && a.retryMinSeconds == b.retryMinSeconds &&
           a.retryMaxSeconds == b.retryMaxSeconds;
  };
  // configure() cuts even a back-off short, so calling it at each poll with unchanged settings
  // would defeat the growing waits.
  if (sent_ && same(*sent_, s)) return;
  if (!sender_) {
    // The first endpoint opens the network library; without it the events wait in the queue.
    if (std::string why = prepareHttp(); !why.empty())
      logError("analytics events cannot be sent: {}; they stay in the local queue", why);
    // Made even if libcurl failed to open: each post then fails with that reason and the rows stay
    // queued.
    sender_ = std::make_unique<AnalyticsSender>(file_);
  }
  sender_->configure(s);
  sent_ = s;
}

// The sender never logs from its thread; its news is written here, once per change.
void AnalyticsService::reportSender() {
  if (!sender_) return;
  AnalyticsSender::Status status = sender_->status();
  // Only the steps from zero to failing and back are logged; going from 2 failures to 3 is silent.
  if (status.failedTries > 0 && reportedFailures_ == 0) {
    logWarning("analytics collector did not take the events ({}); they stay queued and are sent again later",
               status.lastError);
  } else if (status.failedTries == 0 && reportedFailures_ > 0) {
    logInfo("analytics collector reached again; queued events are being sent");
  }
  reportedFailures_ = status.failedTries;
}

void AnalyticsService::frameEnd() {
  double now = runtime_.clock().realTime();
  if (now < nextCheck_) return;
  nextCheck_ = now + kCheckSeconds;
  updateSender();
  reportSender();
}

}  // namespace engine
