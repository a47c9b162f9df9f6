// The cost of one physics step per moving body: N bodies that never stop moving (weightless
// boxes bouncing in a closed arena, at the same density at every N) and N/5 static triggers
// they keep passing through, reports delivered. Run with --benchmark_counters_tabular=true
// and read s/body: it is flat up to about 1,000 bodies and grows past that (Bullet's
// broadphase and contact work are not linear at that density), so a level should keep its
// moving bodies in the hundreds.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

class EnterCounter : public engine::Component {
 public:
  void onTriggerEntered(engine::Collider&) override { ++entered; }
  int entered = 0;
};
RAMPAGE_COMPONENT(EnterCounter) {}

void wall(engine::Scene& scene, glm::vec3 at, glm::vec3 size) {
  auto& o = scene.createObject("Wall");
  o.transform().setPosition(at);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.size = size;
  box.friction = 0.0f;
  box.bounciness = 1.0f;
}

void buildArena(engine::Scene& scene, int bodies, float side) {
  float h = side * 0.5f;
  wall(scene, {0, -0.5f, 0}, {side, 1, side});
  wall(scene, {0, 10.5f, 0}, {side, 1, side});
  wall(scene, {-h - 0.5f, 5, 0}, {1, 10, side});
  wall(scene, {h + 0.5f, 5, 0}, {1, 10, side});
  wall(scene, {0, 5, -h - 0.5f}, {side, 10, 1});
  wall(scene, {0, 5, h + 0.5f}, {side, 10, 1});
  engine::Random random(7);
  for (int i = 0; i < bodies; ++i) {
    auto& o = scene.createObject("Crate");
    o.transform().setPosition({random.range(-h + 1, h - 1), random.range(1.0f, 9.0f), random.range(-h + 1, h - 1)});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = glm::vec3(0.6f);
    box.friction = 0.0f;
    box.bounciness = 1.0f;
    auto& body = o.addComponent<engine::PhysicsBody>();
    body.useGravity = false;
    body.angularDrag = 0.0f;
  }
  for (int i = 0; i < bodies / 5; ++i) {
    auto& o = scene.createObject("Zone");
    o.transform().setPosition({random.range(-h + 2, h - 2), random.range(2.0f, 8.0f), random.range(-h + 2, h - 2)});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = glm::vec3(2.0f);
    box.isTrigger = true;
    o.addComponent<EnterCounter>();
  }
}

void physicsStepWithMovingBodies(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::Runtime runtime;
  const auto bodies = static_cast<int>(state.range(0));
  // The same density of bodies at every size, so the contacts per body stay the same.
  buildArena(runtime.scene(), bodies, 2.0f * std::sqrt(static_cast<float>(bodies)));
  auto& world = engine::PhysicsWorld::of(runtime.scene());
  engine::Random random(11);
  for (auto* crate : runtime.scene().findAllNamed("Crate")) {
    crate->getComponent<engine::PhysicsBody>()->setVelocity(
        {random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f)});
  }
  for (int i = 0; i < 10; ++i) world.physicsStep(engine::Clock::kFixedStep);  // pairs settled in
  for (auto _ : state) world.physicsStep(engine::Clock::kFixedStep);
  state.counters["bodies"] = bodies;
  state.counters["triggers"] = bodies / 5;
  state.counters["s/body"] = benchmark::Counter(static_cast<double>(state.iterations()) * bodies,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(physicsStepWithMovingBodies)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
