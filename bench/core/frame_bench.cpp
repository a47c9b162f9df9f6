// The cost of one frame with N objects that each run a per-frame component and keep a
// delayed call pending. Run with --benchmark_counters_tabular=true; the per-object time
// (ns/object) must stay flat as N grows: a frame is linear in the number of things.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
 public:
  void onStart() override { callLater("tick", 1.0f + 0.001f * static_cast<float>(serial % 1000)); }
  void onFrame() override { object().transform().rotateLocal({0.0f, degreesPerFrame, 0.0f}); }
  void tick() { callLater("tick", 1.0f); }
  float degreesPerFrame = 1.0f;
  int serial = 0;
};
RAMPAGE_COMPONENT(Spinner) {
  d.field("degreesPerFrame", &Spinner::degreesPerFrame);
  d.operation("tick", &Spinner::tick);
}

void frameWithObjects(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    runtime.scene().createObject("spinner").addComponent<Spinner>().serial = i;
  }
  runtime.runFrames(2);  // everything started
  for (auto _ : state) runtime.step();
  state.counters["objects"] = count;
  state.counters["s/object"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(frameWithObjects)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
