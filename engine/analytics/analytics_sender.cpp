/*
 * Sends queued events to a collector from one background thread. The loop in run() sleeps, copies
 * the settings, reads the oldest rows, posts them and deletes them only after a 2xx answer, so a
 * failed post loses nothing. configure() and wake() set flags under the mutex and notify; sleep()
 * consumes those flags.
 */
#include "engine/analytics/analytics_sender.h"

#include "engine/analytics/analytics_queue.h"
#include "engine/analytics/http_post.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// How long the sender rests when it has nothing to do; new events wake it sooner.
constexpr double kIdleSeconds = 1.0;

std::string batchBody(const std::vector<QueuedEvent>& events) {
  nlohmann::json batch = {{"events", nlohmann::json::array()}};
  for (const QueuedEvent& event : events) {
    nlohmann::json body = nlohmann::json::parse(event.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_discarded()) batch["events"].push_back(std::move(body));  // a damaged row goes with its batch
  }
  return batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

AnalyticsSender::AnalyticsSender(std::filesystem::path queueFile) : queueFile_(std::move(queueFile)) {
  prepareHttp();
  thread_ = std::thread([this] { run(); });
}

AnalyticsSender::~AnalyticsSender() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the sender cannot test the flag, miss this change and then block.
    stopping_ = true;
  }
  // Atomic because the transfer under way polls it without the mutex; it ends early instead of
  // holding up join().
  abandon_ = true;
  changed_.notify_all();
  thread_.join();
}

void AnalyticsSender::configure(const SenderSettings& settings) {
  {
    std::lock_guard lock(mutex_);
    settings_ = settings;
    reconfigured_ = true;
  }
  changed_.notify_all();
}

void AnalyticsSender::wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  changed_.notify_all();
}

AnalyticsSender::Status AnalyticsSender::status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

// The condition is tested before waiting, so a flag raised while the sender was busy ends the next
// sleep at once.
bool AnalyticsSender::sleep(double seconds, bool wakeable) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                    [&] { return stopping_ || reconfigured_ || (wakeable && woken_); });
  woken_ = false;
  reconfigured_ = false;
  return !stopping_;
}

void AnalyticsSender::run() {
  std::string error;
  std::unique_ptr<AnalyticsQueue> queue;
  long failures = 0;
  double rest = 0.0;
  bool backingOff = false;
  while (sleep(rest, !backingOff)) {
    SenderSettings settings;
    {
      std::lock_guard lock(mutex_);
      settings = settings_;
    }
    rest = kIdleSeconds;
    backingOff = false;
    if (settings.endpoint.empty() || !settings.online || !settings.started) continue;
    if (!queue && !(queue = AnalyticsQueue::open(queueFile_, error))) continue;
    std::vector<QueuedEvent> batch = queue->oldest(std::max(1, settings.batchSize));
    if (batch.empty()) continue;
    PostResult answer = postJson(settings.endpoint, batchBody(batch), settings.timeoutSeconds, abandon_);
    // Taken only after the post has returned, so a slow network never blocks the game thread here.
    std::lock_guard lock(mutex_);
    if (answer.ok() && queue->removeThrough(batch.back().sequence).ok()) {
      ++status_.delivered;
      status_.failedTries = 0;
      failures = 0;
      rest = 0.0;  // more may be waiting
      continue;
    }
    status_.failedTries = ++failures;
    status_.lastError = answer.error.empty() ? "HTTP " + std::to_string(answer.status) : answer.error;
    backingOff = true;
    // With 1 and 60 seconds the waits run 1, 2, 4, 8, 16, 32, then 60 instead of 64. The capped
    // exponent keeps the power bounded however long the failures last.
    rest = std::min(settings.retryMaxSeconds, settings.retryMinSeconds * std::pow(2.0, std::min(failures - 1, 30L)));
  }
}

}  // namespace engine
