// The cost of one headless frame of City level 7 (1x to 20x its traffic) against Bullet's
// own step of the same world, and the marginal cost of a vehicle.
//
// A frame of the fullest level, City level 7, as the game plays it: the real gameplay scene
// with its 15 cars, 3 tanks and 2 boats driving, 5 buildings and the City's scenery, the HUD
// and the dinosaur. Then the same level with 2, 5, 10 and 20 times its traffic: the extra
// cars drive rings of their own round the City, spread out as its own cars are. Counters:
//   bullet/step   the time inside Bullet's stepSimulation per physics step, in the same run
//   frame/bullet  the frame's time over that step's
// The marginal cost of a vehicle is the BigO line's slope (and the per-vehicle counter
// settles to it as the fixed part of the frame is shared out).
//
// Run with --benchmark_counters_tabular=true.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kLevelVehicles = 20;  // City level 7: 15 cars, 3 tanks, 2 boats
constexpr int kLevelCars = 15;
constexpr float kStreetHeight = 2.0f;

/// Points round a square of half size `half` with its corners cut, counter-clockwise.
std::vector<glm::vec2> ring(float half) {
  const float cut = 6.0f;
  std::vector<glm::vec2> corners{{half, -half}, {half, half}, {-half, half}, {-half, -half}};
  std::vector<glm::vec2> points;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    glm::vec2 from = corners[(i + 3) % 4], to = corners[i], next = corners[(i + 1) % 4];
    glm::vec2 along = glm::normalize(to - from), onward = glm::normalize(next - to);
    for (float d = cut; d < 2.0f * half - cut; d += 12.0f) points.push_back(from + along * d);
    points.push_back(to - along * cut);
    points.push_back(to + onward * cut);
  }
  return points;
}

/// Extra cars, `count` of them, on rings of their own, each ring's cars evenly apart.
Json extraTraffic(int count) {
  Json children = Json::array();
  const std::vector<float> halves{20, 30, 40, 60, 70, 80, 90, 100, 110, 120, 130};
  float total = 0.0f;
  for (float h : halves) total += 8.0f * h;
  int made = 0;
  for (std::size_t r = 0; r < halves.size() && made < count; ++r) {
    std::vector<glm::vec2> points = ring(halves[r]);
    int onRing = r + 1 == halves.size()
                     ? count - made
                     : std::min(count - made, static_cast<int>(std::round(count * 8.0f * halves[r] / total)));
    for (int k = 0; k < onRing; ++k, ++made) {
      std::size_t first = points.size() * k / std::max(onRing, 1);
      Json waypoints = Json::array();
      for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec2 p = points[(first + i) % points.size()];
        waypoints.push_back({{"name", fmt::format("w{}", i)}, {"position", {p.x, kStreetHeight, p.y}}});
      }
      std::string route = fmt::format("Route{}", made);
      children.push_back({{"name", route},
                          {"components", {{{"type", "MotionPath"}, {"fields", {{"closed", true}}}}}},
                          {"children", waypoints}});
      children.push_back({{"prefab", "world/car"},
                          {"name", fmt::format("Car{}", made)},
                          {"set", {{"PathFollower.path", "../" + route}}}});
    }
  }
  return {{"name", "ExtraTraffic"}, {"children", children}};
}

/// A content folder like the game's whose gameplay scene has `extraCars` more cars.
fs::path contentWithTraffic(int extraCars) {
  fs::path source = RAMPAGE_CONTENT_DIR;
  fs::path folder = fs::temp_directory_path() / fmt::format("rampage-world-bench-{}-{}", getpid(), extraCars);
  fs::remove_all(folder);
  fs::create_directories(folder / "scenes");
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), folder / entry.path().filename());
  }
  std::ifstream in(source / "scenes" / "GamePlay.json");
  std::stringstream text;
  text << in.rdbuf();
  Json scene = Json::parse(text.str(), nullptr, true, true);
  for (Json& object : scene["objects"]) {
    if (object["name"] == "cityENV" && extraCars > 0) object["children"].push_back(extraTraffic(extraCars));
  }
  std::ofstream(folder / "scenes" / "GamePlay.json") << scene.dump(1);
  return folder;
}

/// City level 7 with dinosaur 1, played past its objective dialog.
void startCityLevel7(engine::Runtime& runtime, const fs::path& content) {
  runtime.setSceneSource(std::make_unique<engine::SceneFiles>(content));
  GameConstants::resetToInitialValues();
  GameConstants::activeMode = 1;
  GameConstants::activeLevel = 7;
  GameConstants::activeCharacter = 1;
  runtime.loadScene("GamePlay");
  runtime.runFrames(2);
  if (auto* dialog = runtime.scene().findComponent<DialogScript>()) {
    if (auto* close = dialog->object().getComponentInChildren<engine::Button>()) close->press();
  }
  runtime.runFrames(60);  // everything started and under way
}

void cityLevel7Frame(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  const int multiple = static_cast<int>(state.range(0));
  const int vehicles = kLevelVehicles + kLevelCars * (multiple - 1);
  fs::path content = contentWithTraffic(kLevelCars * (multiple - 1));
  engine::RuntimeOptions options;
  options.contentDir = content;
  engine::Runtime runtime(options);
  startCityLevel7(runtime, content);
  const auto& physics = engine::PhysicsWorld::of(runtime.scene());
  const double bulletBefore = physics.bulletStepSeconds();
  const long stepsBefore = physics.stepsTaken();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) runtime.step();
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const long steps = physics.stepsTaken() - stepsBefore;
  const double bulletStep = steps > 0 ? (physics.bulletStepSeconds() - bulletBefore) / steps : 0.0;
  state.counters["bullet/step"] = bulletStep;
  state.counters["frame/bullet"] =
      bulletStep > 0.0 ? spent / static_cast<double>(state.iterations()) / bulletStep : 0.0;
  state.SetComplexityN(vehicles);
  state.counters["vehicles"] = vehicles;
  state.counters["s/vehicle"] = benchmark::Counter(static_cast<double>(state.iterations()) * vehicles,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  fs::remove_all(content);
}
BENCHMARK(cityLevel7Frame)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
