#include "game/world/my_particle_system.h"

#include "engine/core/type_registry.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

#include <optional>
#include <string_view>

namespace game {

RAMPAGE_COMPONENT(MyParticleSystem) {
  d.field("part", &MyParticleSystem::part);
  d.field("val", &MyParticleSystem::val);
  d.field("fireHigh", &MyParticleSystem::fireHigh);
  d.field("fireMedium", &MyParticleSystem::fireMedium);
  d.field("fireLow", &MyParticleSystem::fireLow);
  d.field("gpm", &MyParticleSystem::gpm);
  d.operation("completeScene", &MyParticleSystem::completeScene);
  d.operation("returnToGame", &MyParticleSystem::returnToGame);
  d.operation("levelcomplete", &MyParticleSystem::levelcomplete);
}

namespace {

// hitCount before the report that shrinks or puts out the fire.
constexpr int kToMedium = 25;
constexpr int kToLow = 50;
constexpr int kOut = 100;
// Seconds of game time.
constexpr float kFadeSeconds = 2.0f;
constexpr float kStageEndSeconds = 2.5f;
constexpr float kNextStepSeconds = 4.0f;

constexpr std::string_view kShopObjective = "Now extinguish the city shop";

/// What the end of a fire does in each level that has fires.
struct StageEnd {
  int level;
  /// The HUD goes while the stage ends.
  bool hidesCanvas;
  /// A level of two fires: the first hands over to the second, the second completes.
  bool twoFires;
  /// The single next step of a one-fire level.
  std::string_view next;
};
constexpr StageEnd kStageEnds[] = {
    {1, true, false, "levelcomplete"},
    {2, true, false, "levelcomplete"},
    {5, true, true, ""},
    {7, false, false, "returnToGame"},
    {8, true, true, ""},
};

/// The return to the game after a first fire, by level.
struct SecondStage {
  int level;
  /// "Now extinguish the city shop" is shown before the HUD comes back, rather than after.
  bool objectiveFirst;
  bool showsObjective;
};
constexpr SecondStage kSecondStages[] = {
    {5, false, true},
    {7, false, false},
    {8, true, true},
};

template <typename Row, std::size_t N>
const Row* rowFor(const Row (&rows)[N], int level) {
  for (const Row& row : rows) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

}  // namespace

void MyParticleSystem::onCreate() {
  part.reset(object().getComponent<engine::ParticleEmitter>());
  collisionEvents.clear();
}

void MyParticleSystem::onParticleHit(engine::SceneObject& /*other*/) {
  const int before = GameConstants::hitCount;
  GameConstants::hitCount = before + 1;
  val = static_cast<float>(before);
  if (before == kToMedium) {
    fireHigh->setActive(false);
    fireMedium->setActive(true);
  }
  if (before == kToLow) {
    fireMedium->setActive(false);
    fireLow->setActive(true);
  }
  if (before == kOut) {
    fireLow->setActive(false);
    gpm->fadeIn(kFadeSeconds);
    callLater("completeScene", kStageEndSeconds);
  }
}

void MyParticleSystem::completeScene() {
  const StageEnd* end = rowFor(kStageEnds, GameConstants::activeLevel);
  if (end == nullptr) return;
  if (end->hidesCanvas) gpm->mainCanvas->setActive(false);
  if (!end->twoFires) {
    callLater(end->next, kNextStepSeconds);
    return;
  }
  if (GameConstants::firstObjectiveCleared) {
    callLater("levelcomplete", kNextStepSeconds);
  } else {
    GameConstants::firstObjectiveCleared = true;
    callLater("returnToGame", kNextStepSeconds);
  }
}

void MyParticleSystem::returnToGame() {
  const SecondStage* stage = rowFor(kSecondStages, GameConstants::activeLevel);
  if (stage == nullptr) return;
  // showObjBox hides the HUD, so the order decides whether the HUD shows behind the box.
  if (stage->objectiveFirst) gpm->dialogScript->showObjBox(std::string(kShopObjective));
  gpm->mainCanvas->setActive(true);
  if (stage->showsObjective && !stage->objectiveFirst) gpm->dialogScript->showObjBox(std::string(kShopObjective));
  GameConstants::hitCount = 0;
}

void MyParticleSystem::levelcomplete() {
  gpm->mainCanvas->setActive(true);
  gpm->LevelComplete();
}

}  // namespace game
