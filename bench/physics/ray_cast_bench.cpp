// The cost of a ray cast into a city block as the game pays it, the per-frame sync with the
// scene included: a grid of static buildings with 200 kinematic cars among them; each frame
// the cars move, then 500 rays go from street level in every direction (the first ray of a
// frame brings the world up to date with the scene, as the character motor's does).

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRays = 10000;
constexpr int kRaysPerFrame = 500;

void buildBlock(engine::Scene& scene) {
  auto& ground = scene.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<engine::BoxCollider>().size = {400, 1, 400};
  for (int x = -15; x < 15; ++x) {
    for (int z = -15; z < 15; ++z) {
      auto& building = scene.createObject("Building");
      building.transform().setPosition({x * 12.0f, 10, z * 12.0f});
      building.addComponent<engine::BoxCollider>().size = {8, 20, 8};
    }
  }
  engine::Random random(3);
  for (int i = 0; i < 200; ++i) {
    auto& car = scene.createObject("Car");
    car.transform().setPosition({random.range(-180.0f, 180.0f), 1, random.range(-180.0f, 180.0f)});
    car.addComponent<engine::BoxCollider>().size = {2, 1.5f, 4};
    car.addComponent<engine::PhysicsBody>().isKinematic = true;
  }
}

void rayCasts(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::Runtime runtime;
  buildBlock(runtime.scene());
  auto& world = engine::PhysicsWorld::of(runtime.scene());
  for (int i = 0; i < 10; ++i) world.physicsStep(engine::Clock::kFixedStep);  // the broadphase settles
  struct Ray {
    glm::vec3 origin, direction;
  };
  std::vector<Ray> rays;
  engine::Random random(5);
  for (int i = 0; i < kRays; ++i) {
    rays.push_back({{random.range(-180.0f, 180.0f), 1.5f, random.range(-180.0f, 180.0f)},
                    {random.range(-1.0f, 1.0f), random.range(-0.2f, 0.2f), random.range(-1.0f, 1.0f)}});
  }
  std::vector<engine::SceneObject*> cars = runtime.scene().findAllNamed("Car");
  int hits = 0;
  std::size_t next = 0;
  float drive = 0.05f;
  for (auto _ : state) {
    state.PauseTiming();
    for (engine::SceneObject* car : cars) car->transform().translate({drive, 0.0f, 0.0f});
    drive = -drive;
    runtime.step(0.0f);  // a new frame with no fixed step: the next query syncs
    state.ResumeTiming();
    for (int i = 0; i < kRaysPerFrame; ++i, next = (next + 1) % rays.size()) {
      hits += world.rayCast(rays[next].origin, rays[next].direction, 50.0f).has_value();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["s/ray"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRaysPerFrame,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(rayCasts)->Unit(benchmark::kMillisecond);

}  // namespace
