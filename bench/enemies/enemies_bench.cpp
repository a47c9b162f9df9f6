// A frame of level 8 as the game plays it, with its enemies asleep and with every one of them
// awake. Asleep: the dinosaur stands far off in the City, the soldiers' eyes sweep the camp,
// the terrorists walk their beats and their rifles and grenades are held. Awake: the dinosaur
// stands among them by the boss car, every soldier has seen it and walks at it and punches,
// and every rifle turns on it and fires, the grenadiers lob. The rocket post is held in both,
// so that no soldier falls and the two frames keep the same enemies for as long as they run.
//
// Run with --benchmark_counters_tabular=true.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_files.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/gun_aim.h"
#include "game/npc/missile_launcher.h"
#include "game/state/game_constants.h"

#include <benchmark/benchmark.h>

namespace {

constexpr glm::vec3 kFarAway{-120.0f, 2.0f, -120.0f};
constexpr glm::vec3 kByTheBossCar{0.0f, 2.0f, -15.0f};

void startLevel8(engine::Runtime& runtime) {
  runtime.setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR));
  GameConstants::resetToInitialValues();
  GameConstants::activeMode = 1;
  GameConstants::activeLevel = 8;
  GameConstants::activeCharacter = 1;
  runtime.loadScene("GamePlay");
  runtime.runFrames(2);
  runtime.scene().findComponent<GamePlayManager>()->dialogScript->hideObjBox();
}

void placeDinosaur(engine::Runtime& runtime, glm::vec3 at) {
  auto& gpm = *runtime.scene().findComponent<GamePlayManager>();
  gpm.dinosaur1->getComponent<engine::PhysicsBody>()->setPosition(at);
}

void wake(engine::Scene& scene) {
  scene.forEachObject([](engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* enemy = object.getComponent<game::EnemyAI>()) enemy->playerDetected = true;
    if (auto* aim = object.getComponent<game::GunAim>()) aim->range = 1000.0f;
  });
}

void level8Frame(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Off);
  const bool awake = state.range(0) != 0;
  engine::RuntimeOptions options;
  options.contentDir = RAMPAGE_CONTENT_DIR;
  engine::Runtime runtime(options);
  startLevel8(runtime);
  runtime.scene().findComponent<game::MissileLauncher>()->setEnabled(false);
  placeDinosaur(runtime, awake ? kByTheBossCar : kFarAway);
  if (awake) wake(runtime.scene());
  runtime.runFrames(120);  // the soldiers up and walking, the rifles turned
  int enemies = 0;
  runtime.scene().forEachObject([&](engine::SceneObject& object) {
    if (object.activeInHierarchy() && object.getComponent<game::EnemyAI>() != nullptr) ++enemies;
  });
  for (auto _ : state) runtime.step();
  state.SetLabel(awake ? "every enemy awake" : "every enemy asleep");
  state.counters["soldiers"] = enemies;
}
BENCHMARK(level8Frame)->ArgName("awake")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
