// The frame of City level 7, the fullest level, with software rendering (Mesa's llvmpipe):
//   cityLevel7Simulation  one frame of the game alone (what headless runs and the bot pay)
//   cityLevel7Drawn       the same frame, then drawn at 1280x720 (what the window pays)
// Read them side by side: the difference is the renderer's share of a frame.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/button.h"
#include "game/gameplay/dialog_script.h"
#include "game/state/game_constants.h"

#include <benchmark/benchmark.h>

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

void cityLevel7Drawn(benchmark::State& state) {
  std::string error;
  auto renderer = engine::render::HeadlessRenderer::create({1280, 720}, error);
  if (!renderer) {
    state.SkipWithError(("no software GL context: " + error).c_str());
    return;
  }
  auto runtime = startCityLevel7();
  for (auto _ : state) {
    runtime->step();
    renderer->drawOnly(runtime->scene());
  }
  state.SetLabel(renderer->rendererName());
}
BENCHMARK(cityLevel7Drawn)->Unit(benchmark::kMillisecond);

}  // namespace
