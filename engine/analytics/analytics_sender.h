#pragma once
// Posts the queued analytics events to the collector, on a thread of its own so that a slow
// or absent network never holds a frame. It opens its own connection to the queue file,
// sends the oldest events as one JSON batch ({"events": [...]}, oldest first), and deletes
// them only once the collector has answered 2xx. Anything else (an error status, no answer
// within the timeout, no connection) keeps them and backs off: retryMinSeconds, doubling up
// to retryMaxSeconds, until a batch is taken again.
//
// The game thread talks to it only through configure() and wake(); the one mutex here guards
// that hand-over and the sender's sleep, and is never held while sending.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct SenderSettings {
  std::string endpoint;  ///< an http(s) address; empty: nothing is sent
  bool online = true;    ///< false: the device has no network, nothing is sent
  bool started = false;  ///< the game has started its analytics in this run
  int batchSize = 50;
  double timeoutSeconds = 10.0;
  double retryMinSeconds = 1.0;
  double retryMaxSeconds = 60.0;
};

class AnalyticsSender {
 public:
  explicit AnalyticsSender(std::filesystem::path queueFile);
  /// Stops at once: a request under way is abandoned, its events stay queued.
  ~AnalyticsSender();
  AnalyticsSender(const AnalyticsSender&) = delete;
  AnalyticsSender& operator=(const AnalyticsSender&) = delete;

  void configure(const SenderSettings& settings);
  /// New events are queued.
  void wake();

  struct Status {
    long delivered = 0;     ///< batches the collector has taken so far
    long failedTries = 0;   ///< tries that failed since the last one that worked
    std::string lastError;  ///< why the latest try failed ("HTTP 500", "Couldn't connect to server")
  };
  /// The game thread logs from this: the sender itself never writes to the log.
  Status status() const;

 private:
  void run();
  /// Sleeps up to `seconds`, or until stopped, reconfigured or (when `wakeable`) woken;
  /// false once stopped. A back-off is not wakeable: new events do not cut it short.
  bool sleep(double seconds, bool wakeable);

  std::filesystem::path queueFile_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  SenderSettings settings_;
  bool woken_ = false;
  bool reconfigured_ = false;
  bool stopping_ = false;
  std::atomic<bool> abandon_{false};
  Status status_;
  std::thread thread_;
};

}  // namespace engine
