// What the ads and analytics cost a frame. City level 1 on the real gameplay scene, played
// headless: first without the ad component started, then with every format cycling (each
// full-screen ad loads at once, is shown and closed in turn, the banner refreshes every
// second) and an analytics event every cycle, written durably to a queue on disk. The
// difference of the two is the services' share of a frame. Last, one analytics event alone:
// its durable append is the cost the main loop pays per event.
//
// Run with --benchmark_counters_tabular=true.

#include "engine/ads/local_ad_service.h"
#include "engine/analytics/analytics_service.h"
#include "engine/app_services/settings.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"
#include "engine/store/progress_store.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/services/analytics.h"
#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// A frame of each cycle: show, then close three frames later.
constexpr int kCycleFrames = 8;

struct Game {
  fs::path dataDir;
  std::unique_ptr<engine::Runtime> runtime;

  /// With `ads`, the game starts on the main menu, whose accepted privacy policy starts the
  /// ad component, as a player's launch does.
  explicit Game(bool ads) {
    engine::Log::setConsoleThreshold(engine::LogLevel::Off);
    std::string pattern = (fs::temp_directory_path() / "rampage-bench-XXXXXX").string();
    dataDir = mkdtemp(pattern.data());
    engine::RuntimeOptions options;
    options.contentDir = RAMPAGE_CONTENT_DIR;
    options.dataDir = dataDir;
    runtime = std::make_unique<engine::Runtime>(options);
    runtime->setSceneSource(std::make_unique<engine::SceneFiles>(options.contentDir));
    GameConstants::resetToInitialValues();
    if (ads) {
      runtime->service<engine::ProgressStore>().setInt(GameConstants::privacy, 1);
      runtime->loadScene("MainMenu");
      runtime->step();
    }
    runtime->loadScene("GamePlay");
    runtime->step();
    runtime->scene().findComponent<GamePlayManager>()->dialogScript->hideObjBox();
  }
  ~Game() {
    runtime.reset();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }
};

void BM_FrameWithoutAds(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) game.runtime->step();
}
BENCHMARK(BM_FrameWithoutAds)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEveryAdFormatCycling(benchmark::State& state) {
  Game game(true);
  engine::Runtime& runtime = *game.runtime;
  auto& settings = runtime.service<engine::Settings>();
  settings.set("ads.loadSeconds", "0");
  settings.set("ads.bannerRefreshSeconds", "1");
  for (int i = 0; i < 3; ++i) runtime.step();
  auto& ads = *engine::localAdServiceOf(runtime);
  const std::array<void (*)(), 3> shows = {
      [] { MobAdsNetwork::instance->ShowInterstitial(); },
      [] { MobAdsNetwork::instance->ShowRewardedAd([] {}, [] {}); },
      [] { MobAdsNetwork::instance->ShowRewardedInterstitialAd(); },
  };
  long frame = 0;
  for (auto _ : state) {
    long inCycle = frame % kCycleFrames;
    if (inCycle == 0) {
      shows[(frame / kCycleFrames) % shows.size()]();
      Analytics::LogLevelStart(1);
    } else if (inCycle == 3) {
      ads.close();
    }
    runtime.step();
    ++frame;
  }
  state.counters["shows"] = static_cast<double>(frame / kCycleFrames);
  state.counters["queued_events"] = static_cast<double>(runtime.service<engine::AnalyticsService>().queued());
}
BENCHMARK(BM_FrameWithEveryAdFormatCycling)->Unit(benchmark::kMicrosecond);

void BM_OneDurableAnalyticsEvent(benchmark::State& state) {
  Game game(false);
  auto& analytics = game.runtime->service<engine::AnalyticsService>();
  for (auto _ : state) analytics.design("CityMode:LevelStart:levelNumber:1");
}
BENCHMARK(BM_OneDurableAnalyticsEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
