// The analytics pipeline: every event is queued durably at once, reaches a collector in order
// across outages, error answers and silence, and the local queue stays bounded.

#include "engine/analytics/analytics_service.h"

#include "engine/analytics/http_post.h"
#include "engine/app_services/app_services.h"
#include "engine/app_services/settings.h"
#include "engine/core/log.h"
#include "tests/engine/analytics/test_collector.h"
#include "tests/engine/store/temp_directory.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

namespace analytics_tests {
namespace {

using Answer = TestCollector::Answer;

class AnalyticsPipeline : public ::testing::Test {
 protected:
  AnalyticsPipeline() { engine::Log::setConsoleThreshold(engine::LogLevel::Error); }

  std::unique_ptr<engine::Runtime> launch() {
    engine::RuntimeOptions options;
    options.dataDir = dir.path();
    auto runtime = std::make_unique<engine::Runtime>(options);
    auto& settings = runtime->service<engine::Settings>();
    settings.set("analytics.retrySeconds", "0.05");
    settings.set("analytics.retryMaxSeconds", "0.2");
    settings.set("analytics.timeoutSeconds", "0.5");
    settings.set("analytics.batchSize", "3");
    return runtime;
  }
  static engine::AnalyticsService& analytics(engine::Runtime& runtime) {
    return runtime.service<engine::AnalyticsService>();
  }
  // Runs frames on the wall clock until `done`, for at most `seconds`.
  static bool runUntil(engine::Runtime& runtime, const std::function<bool()>& done, double seconds = 15.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      runtime.step(0.05f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // The events the collector took, each once (a repeat after a lost answer has the same id).
  static std::vector<std::string> deliveredOnce(const TestCollector& collector) {
    std::vector<std::string> lines;
    std::set<std::string> seen;
    for (const auto& event : collector.accepted()) {
      if (seen.insert(event.at("id").get<std::string>()).second) lines.push_back(engine::describeAnalyticsEvent(event));
    }
    return lines;
  }
  static void level(engine::Runtime& runtime, int number) {
    analytics(runtime).progression("start", "LevelStart", "Level", number);
  }

  testing_support::TempDirectory dir;
  TestCollector collector;
};

TEST_F(AnalyticsPipeline, TheCollectorGetsEveryEventInOrderAcrossAnOutage) {
  auto runtime = launch();
  runtime->service<engine::Settings>().set("analytics.endpoint", collector.address());
  level(*runtime, 1);  // before the start: queued, not sent
  runUntil(
      *runtime, [] { return false; }, 0.3);
  EXPECT_EQ(collector.requests(), 0);
  analytics(*runtime).initialize();
  for (int n = 2; n <= 5; ++n) level(*runtime, n);
  ASSERT_TRUE(runUntil(*runtime, [&] { return deliveredOnce(collector).size() == 6; }));
  collector.stop();
  for (int n = 6; n <= 9; ++n) level(*runtime, n);
  runUntil(
      *runtime, [] { return false; }, 0.5);
  EXPECT_EQ(analytics(*runtime).queued(), 4);
  collector.start();
  ASSERT_TRUE(runUntil(*runtime, [&] { return analytics(*runtime).queued() == 0; }));

  std::vector<std::string> expected = {"progression start LevelStart Level 1", "initialize"};
  for (int n = 2; n <= 9; ++n) expected.push_back("progression start LevelStart Level " + std::to_string(n));
  EXPECT_EQ(deliveredOnce(collector), expected);
}

TEST_F(AnalyticsPipeline, ErrorAnswersSilenceAndBeingOfflineLoseNothing) {
  auto runtime = launch();
  auto& settings = runtime->service<engine::Settings>();
  settings.set("analytics.endpoint", collector.address());
  runtime->service<engine::AppServices>().setOnline(false);
  analytics(*runtime).initialize();
  for (int n = 1; n <= 4; ++n) level(*runtime, n);
  runUntil(
      *runtime, [] { return false; }, 0.3);
  EXPECT_EQ(collector.requests(), 0);
  collector.queueAnswers({Answer::ServerError, Answer::Silence, Answer::ServerError});
  runtime->service<engine::AppServices>().setOnline(true);
  ASSERT_TRUE(runUntil(*runtime, [&] { return analytics(*runtime).queued() == 0; }));
  EXPECT_GE(collector.requests(), 5);  // three refused tries, then two batches of three
  EXPECT_EQ(deliveredOnce(collector).size(), 5u);
}

TEST_F(AnalyticsPipeline, AnEventSurvivesTheGameBeingKilledRightAfterIt) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto runtime = launch();
    analytics(*runtime).design("CityMode:LevelFail:levelNumber:2");
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::string error;
  auto queue = engine::AnalyticsQueue::open(dir / engine::kAnalyticsFileName, error);
  ASSERT_TRUE(queue) << error;
  auto events = queue->all();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(engine::describeAnalyticsEvent(nlohmann::json::parse(events[0].body)),
            "design CityMode:LevelFail:levelNumber:2");
}

// A closing queue leaves its write-ahead log for the next open rather than folding it into the
// file: the next run reads every event from it, in order.
TEST_F(AnalyticsPipeline, EventsLeftInTheLogAtExitAreReadByTheNextRun) {
  {
    auto runtime = launch();
    for (int n = 1; n <= 3; ++n) level(*runtime, n);
  }
  const std::filesystem::path file = dir / engine::kAnalyticsFileName;
  EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
  {
    auto runtime = launch();
    level(*runtime, 4);
    EXPECT_EQ(analytics(*runtime).queued(), 4);
  }
  std::string error;
  auto queue = engine::AnalyticsQueue::open(file, error);
  ASSERT_TRUE(queue) << error;
  std::vector<int> levels;
  for (const auto& event : queue->all()) levels.push_back(nlohmann::json::parse(event.body).at("score"));
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
}

// libcurl is opened with the first sender; a machine without it says so once and keeps every
// event queued. Only the first opening in a process counts, so the machine without it is a
// fresh run of this test (the "threadsafe" style starts the test binary again for it), whose
// first opening asks for a library name that does not exist.
TEST_F(AnalyticsPipeline, WithoutTheNetworkLibraryTheEventsStayQueued) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto withoutTheLibrary = [this] {
    int failed = 0;
    if (engine::prepareHttp({"libcurl-not-installed.so.4"}).find("libcurl-not-installed.so.4") == std::string::npos)
      failed |= 1;
    {
      engine::LogRecorder log(engine::LogLevel::Warning);
      auto runtime = launch();
      runtime->service<engine::Settings>().set("analytics.endpoint", collector.address());
      analytics(*runtime).initialize();
      for (int n = 1; n <= 3; ++n) level(*runtime, n);
      runUntil(
          *runtime, [] { return false; }, 0.4);
      if (analytics(*runtime).queued() != 4 || collector.requests() != 0) failed |= 2;
      if (!log.contains("analytics events cannot be sent: libcurl cannot be used", engine::LogLevel::Error))
        failed |= 4;
      if (!log.contains("analytics collector did not take the events", engine::LogLevel::Warning)) failed |= 8;
    }
    std::_Exit(failed);
  };
  // The exit code's bits: 1 the reason, 2 the queue, 4 the error logged, 8 the failed tries logged.
  EXPECT_EXIT(withoutTheLibrary(), ::testing::ExitedWithCode(0), "");
}

TEST_F(AnalyticsPipeline, WithoutAnEndpointTheQueueKeepsTheNewestUpToItsLimit) {
  auto runtime = launch();
  runtime->service<engine::Settings>().set("analytics.queueLimit", "3");
  engine::LogRecorder log(engine::LogLevel::Warning);
  for (int n = 1; n <= 6; ++n) level(*runtime, n);
  EXPECT_EQ(analytics(*runtime).queued(), 3);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
  std::string error;
  auto events = engine::AnalyticsQueue::open(dir / engine::kAnalyticsFileName, error)->all();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(events.front().body).at("score"), 4);
  EXPECT_EQ(analytics(*runtime).sender(), nullptr);  // nothing to send to
}

}  // namespace
}  // namespace analytics_tests
