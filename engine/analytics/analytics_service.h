#pragma once
// The game's analytics, process-wide: every event is appended at once, durably, to the local
// queue in the data directory (analytics_queue.h) and, while the setting
// "analytics.endpoint" holds an http(s) address, posted to that collector in batches by a
// background sender (analytics_sender.h), which deletes them only once the collector has
// taken them. Nothing is sent before initialize() in this run, nor while the setting
// "internet" is "offline". Without an endpoint (the default) the events stay in the queue,
// which keeps at most "analytics.queueLimit" of them (10000): past that the oldest go, and
// the log says so once per run.
//
// Settings, read as the game runs: analytics.endpoint, analytics.queueLimit,
// analytics.batchSize (50), analytics.timeoutSeconds (10), analytics.retrySeconds (1, the
// first back-off, doubling) and analytics.retryMaxSeconds (60). The endpoint is never logged.
//
// Without a data directory (tests) the queue is in memory and nothing is sent.

#include "engine/analytics/analytics_event.h"
#include "engine/analytics/analytics_queue.h"
#include "engine/analytics/analytics_sender.h"
#include "engine/core/runtime.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings;

class AnalyticsService : public Service {
 public:
  static constexpr int kDefaultQueueLimit = 10000;

  explicit AnalyticsService(Runtime& runtime);
  ~AnalyticsService() override;

  /// Starts sending for this run (events before it are queued, not lost).
  void initialize();
  bool initialized() const { return initialized_; }

  void progression(std::string_view status, std::string_view first, std::string_view second, int score);
  void design(std::string_view eventId);
  void ad(std::string_view action, std::string_view adType, std::string_view sdkName, std::string_view placement);
  void endOfPlay();

  /// Every event of this run, one describeAnalyticsEvent line each, in order.
  const std::vector<std::string>& eventsThisRun() const { return thisRun_; }
  /// Events waiting in the local queue.
  std::int64_t queued();
  /// The queue file; empty when the queue is in memory.
  const std::filesystem::path& queueFile() const { return file_; }
  /// The sender, once an endpoint has been set (tests and benchmarks read its status).
  const AnalyticsSender* sender() const { return sender_.get(); }

  void frameEnd() override;

 private:
  void record(AnalyticsJson event);
  void keepWithinLimit();
  SenderSettings senderSettings();
  void updateSender();
  void reportSender();

  Runtime& runtime_;
  Settings& settings_;
  std::filesystem::path file_;
  std::unique_ptr<AnalyticsQueue> queue_;
  std::deque<std::string> memory_;  // the queue when there is no file
  std::unique_ptr<AnalyticsSender> sender_;
  std::optional<SenderSettings> sent_;  // what the sender was last told
  std::string session_;
  std::vector<std::string> thisRun_;
  std::int64_t knownSize_ = 0;
  double nextCheck_ = 0.0;
  long reportedFailures_ = 0;
  bool initialized_ = false;
  bool reportedFull_ = false;
  bool reportedBadEndpoint_ = false;
};

}  // namespace engine
