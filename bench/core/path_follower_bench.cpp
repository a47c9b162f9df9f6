// The cost of a path follower's frame: vehicles on closed road loops, turned to face along
// their path, each with four wheels that turn every frame as the City's cars do. Counters:
// s/follower is the frame's time over its followers (wheels included).
//
// Run with --benchmark_counters_tabular=true.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/constant_motion.h"
#include "engine/motion/motion_path.h"
#include "engine/motion/path_follower.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>

namespace {

constexpr int kFollowersPerPath = 4;
constexpr int kWaypoints = 24;

/// A closed loop of waypoints round a rounded square, under `parent`, as the City's routes are.
engine::MotionPath& makeLoop(engine::Scene& scene, engine::SceneObject& parent, int index) {
  engine::SceneObject& route = scene.createObject(fmt::format("Route{}", index), &parent);
  auto& path = route.addComponent<engine::MotionPath>();
  path.closed = true;
  const float half = 20.0f + 5.0f * static_cast<float>(index % 10);
  for (int i = 0; i < kWaypoints; ++i) {
    float angle = 6.2831853f * static_cast<float>(i) / kWaypoints;
    float x = std::cos(angle), z = std::sin(angle);
    // Squarer than a circle: long straights and short bends.
    float squared = 1.0f / std::max(std::abs(x), std::abs(z));
    engine::SceneObject& point = scene.createObject(fmt::format("w{}", i), &route);
    point.transform().setLocalPosition({half * x * squared, 2.0f, half * z * squared});
  }
  return path;
}

void followersOnPaths(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::Runtime runtime;
  engine::Scene& scene = runtime.scene();
  const auto followers = static_cast<int>(state.range(0));
  engine::SceneObject& city = scene.createObject("city");
  engine::SceneObject& routes = scene.createObject("Routes", &city);
  engine::SceneObject& traffic = scene.createObject("Traffic", &city);
  engine::MotionPath* path = nullptr;
  for (int i = 0; i < followers; ++i) {
    if (i % kFollowersPerPath == 0) path = &makeLoop(scene, routes, i / kFollowersPerPath);
    engine::SceneObject& car = scene.createObject(fmt::format("Car{}", i), &traffic);
    auto& follower = car.addComponent<engine::PathFollower>();
    follower.path.reset(path);
    follower.loop = true;
    follower.speed = 5.0f + static_cast<float>(i % kFollowersPerPath);  // spread out along the loop
    for (int w = 0; w < 4; ++w) {
      engine::SceneObject& wheel = scene.createObject(fmt::format("Wheel{}", w), &car);
      wheel.transform().setLocalPosition({w % 2 == 0 ? -0.9f : 0.9f, 0.4f, w < 2 ? 1.3f : -1.3f});
      auto& turning = wheel.addComponent<engine::ConstantMotion>();
      turning.turnAxis = {1.0f, 0.0f, 0.0f};
      turning.degreesPerSecond = 360.0f;
    }
  }
  runtime.runFrames(120);  // everything started and under way
  for (auto _ : state) runtime.step();
  state.counters["followers"] = followers;
  state.counters["s/follower"] = benchmark::Counter(static_cast<double>(state.iterations()) * followers,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(followersOnPaths)->Arg(36)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
