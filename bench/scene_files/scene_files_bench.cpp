// Loading a scene file: 5,000 objects from prefabs, with references inside each instance and
// across the scene. A level of the game has a few hundred objects; this is the upper bound.

#include "engine/core/runtime.h"
#include "engine/core/scene_dump.h"
#include "engine/core/scene_files.h"
#include "engine/core/type_registry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// One field of each kind a scene file has to fill: a number, a vector, a string, a reference to an
// object and a reference to a component.
struct BenchPart : engine::Component {
  float speed = 0.0f;
  glm::vec3 offset{0.0f};
  std::string label;
  engine::ObjectHandle target;
  engine::Handle<BenchPart> peer;
};

}  // namespace

// These strings are the keys the JSON below uses, as in "BenchPart.speed"; rename one and the
// files written here must change with it.
RAMPAGE_COMPONENT(BenchPart) {
  d.field("speed", &BenchPart::speed);
  d.field("offset", &BenchPart::offset);
  d.field("label", &BenchPart::label);
  d.field("target", &BenchPart::target);
  d.field("peer", &BenchPart::peer);
}

namespace {

// A content folder with "Traffic": `instances` cars of 4 objects each under one root.
class TrafficContent {
 public:
  // The process id keeps parallel runs apart, but two of these alive in one process would share a
  // folder, and the first destroyed would take the other's files.
  explicit TrafficContent(int instances) {
    dir_ = fs::temp_directory_path() / fmt::format("rampage-scene-bench-{}", ::getpid()) / "content";
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "prefabs");
    // References run down ("Body/Wheel"), up (".."), sideways ("../Body") and out of the prefab to
    // the scene's root ("/Traffic").
    std::ofstream(dir_ / "prefabs/car.json") << R"({
      "name": "car", "tag": "car",
      "components": [{"type": "BenchPart", "fields": {"speed": 1, "target": "Body/Wheel", "peer": "Body", "label": "car"}}],
      "children": [
        {"name": "Body", "components": [{"type": "BenchPart", "fields": {"target": "~", "peer": "/Traffic"}}],
         "children": [{"name": "Wheel", "position": [1, 0, 0], "components": [{"type": "BenchPart", "fields": {"peer": ".."}}]}]},
        {"name": "Light", "components": [{"type": "BenchPart", "fields": {"offset": [0, 1, 0], "target": "../Body"}}]}
      ]})";
    std::string cars;
    for (int i = 0; i < instances; ++i) {
      // Doubled braces are fmt's escape for literal ones. Car 8 gets a leading comma, position [8,
      // 0, 0] and speed 8 % 7 = 1; car 0 gets no comma, which keeps the array valid.
      cars += fmt::format(
          R"({}{{"prefab": "car", "name": "car{}", "position": [{}, 0, 0], "set": {{"BenchPart.speed": {}}}}})",
          i ? ",\n" : "", i, i, i % 7);
    }
    // The root carries a BenchPart because each Body's peer, "/Traffic", is a handle to that
    // component.
    std::ofstream(dir_ / "scenes/Traffic.json") << fmt::format(
        R"({{"objects": [{{"name": "Traffic", "components": [{{"type": "BenchPart"}}], "children": [{}]}}]}})", cars);
  }
  // dir_ ends in "content", so its parent is removed to take the per-process folder too.
  ~TrafficContent() { fs::remove_all(dir_.parent_path()); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

void loadTraffic(benchmark::State& state) {
  TrafficContent content(static_cast<int>(state.range(0)));
  engine::Runtime runtime;
  runtime.setSceneSource(std::make_unique<engine::SceneFiles>(content.dir()));
  // One runtime and scene source serve the whole loop, so this times repeated loads, not just a
  // first one.
  for (auto _ : state) {
    if (!runtime.loadScene("Traffic")) state.SkipWithError("the scene did not load");
  }
  state.counters["objects"] = static_cast<double>(runtime.scene().objectCount());
}
// Four objects a car and the root: 1,001 and 5,001 objects in the file.
BENCHMARK(loadTraffic)->Arg(250)->Arg(1250)->Unit(benchmark::kMillisecond);

void dumpTraffic(benchmark::State& state) {
  TrafficContent content(static_cast<int>(state.range(0)));
  engine::Runtime runtime;
  runtime.setSceneSource(std::make_unique<engine::SceneFiles>(content.dir()));
  // Loaded once outside the loop, so only the dump is timed.
  runtime.loadScene("Traffic");
  for (auto _ : state) benchmark::DoNotOptimize(engine::dumpScene(runtime.scene()));
}
BENCHMARK(dumpTraffic)->Arg(1250)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
