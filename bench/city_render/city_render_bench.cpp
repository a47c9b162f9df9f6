// The frame of City level 7, the fullest level, with software rendering (Mesa's llvmpipe):
//   cityLevel7Simulation   one frame of the game alone (what headless runs and the bot pay)
//   cityLevel7Drawn/LEVEL  the same frame, then drawn at 1280x720 at the quality LEVEL (low,
//                          medium, high, or auto, which settles first), waiting for the
//                          picture to be finished (glFinish): what the window pays
// Read them side by side: the difference is the renderer's share of a frame. The rasteriser's
// threads come from LP_NUM_THREADS (LP_NUM_THREADS=2 is a modest phone's worth).

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/render_quality.h"
#include "engine/ui/button.h"
#include "game/gameplay/dialog_script.h"
#include "game/state/game_constants.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

/// City level 7 with dinosaur 1, played past its objective dialog.
std::unique_ptr<engine::Runtime> startCityLevel7() {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::RuntimeOptions options;
  options.contentDir = RAMPAGE_CONTENT_DIR;
  auto runtime = std::make_unique<engine::Runtime>(options);
  runtime->setSceneSource(std::make_unique<engine::SceneFiles>(options.contentDir));
  GameConstants::resetToInitialValues();
  GameConstants::activeLevel = 7;
  runtime->loadScene("GamePlay");
  runtime->runFrames(2);
  if (auto* dialog = runtime->scene().findComponent<DialogScript>()) {
    if (auto* close = dialog->object().getComponentInChildren<engine::Button>()) close->press();
  }
  runtime->runFrames(60);  // everything started and under way
  return runtime;
}

void cityLevel7Simulation(benchmark::State& state) {
  auto runtime = startCityLevel7();
  for (auto _ : state) runtime->step();
}
BENCHMARK(cityLevel7Simulation)->Unit(benchmark::kMillisecond);

using engine::render::QualityLevel;

// The quality of each benchmark argument; the last one is auto.
constexpr int kAuto = 3;

void cityLevel7Drawn(benchmark::State& state) {
  std::string error;
  auto renderer = engine::render::HeadlessRenderer::create({1280, 720}, error);
  if (!renderer) {
    state.SkipWithError(("no software GL context: " + error).c_str());
    return;
  }
  auto runtime = startCityLevel7();
  const int choice = static_cast<int>(state.range(0));
  engine::render::AutoQuality governor(choice == kAuto ? QualityLevel::High : static_cast<QualityLevel>(choice));
  renderer->setQuality(engine::render::qualityOf(governor.level()));
  auto frame = [&] {
    const auto start = std::chrono::steady_clock::now();
    runtime->step();
    renderer->drawOnly(runtime->scene());
    if (choice != kAuto) return;
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    if (governor.frame(seconds)) renderer->setQuality(engine::render::qualityOf(governor.level()));
  };
  // The rasteriser compiles its shaders in the first frames; auto's level settles in.
  for (int i = 0; i < (choice == kAuto ? 150 : 30); ++i) frame();
  for (auto _ : state) frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(renderer->rendererName() + ", " + std::string(engine::render::nameOf(governor.level())));
}
BENCHMARK(cityLevel7Drawn)
    ->ArgName("quality")
    ->Arg(static_cast<int>(QualityLevel::Low))
    ->Arg(static_cast<int>(QualityLevel::Medium))
    ->Arg(static_cast<int>(QualityLevel::High))
    ->Arg(kAuto)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
