#pragma once
// A collector for the analytics tests, on 127.0.0.1: it takes HTTP POSTs and answers each as
// told (200, 500, or not at all until the client gives up), keeping every body it was sent.
// stop() closes it, so that connections are refused; start() opens it again on its port.

#include <nlohmann/json.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace analytics_tests {

class TestCollector {
 public:
  /// How the next requests are answered, in order; once used up, 200.
  enum class Answer { Ok, ServerError, Silence };

  TestCollector();
  ~TestCollector();

  void start();
  void stop();
  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

  void queueAnswers(std::vector<Answer> answers);
  /// Events of the batches answered 200, in the order they came (repeats included).
  std::vector<nlohmann::json> accepted() const;
  int requests() const { return requests_; }

 private:
  void serve(int listener);
  void handle(int connection);

  int port_ = 0;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::deque<Answer> answers_;
  std::vector<nlohmann::json> accepted_;
};

}  // namespace analytics_tests
