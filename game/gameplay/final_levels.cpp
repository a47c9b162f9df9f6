#include "game/gameplay/final_levels.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"
#include "game/gameplay/final_level_plan.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_set_up_steps.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

#include <algorithm>

namespace game {

RAMPAGE_COMPONENT(FinalLevels) {
  d.startOrder(-40);
  d.field("gpm", &FinalLevels::gpm);
  d.field("levels", &FinalLevels::levels);
  d.field("startingPoints", &FinalLevels::startingPoints);
  d.field("closingScreen", &FinalLevels::closingScreen);
  d.field("closingSeconds", &FinalLevels::closingSeconds);
  d.operation("loadLevel", &FinalLevels::loadLevel);
  d.operation("toMainMenu", &FinalLevels::toMainMenu);
}

namespace {

constexpr int kLastLevel = 10;
constexpr float kCompletionDelaySeconds = 3.0f;

// Levels 8 and 10 are the enemies' levels: their roots hold the terrorists and civilians, and
// a KillTally there counts the dead into GameConstants and shows them on its own HUD counter;
// their rows complete them at seven terrorists and at five civilians. Level 9 is the escape:
// its main gate completes it.
const std::vector<FinalLevelPlan> kPlans = {
    {8, 0, 0, {}, {{&GameConstants::enemyTerrorist, Comparison::AtLeast, 7}}},
    {9, 1, 1, {}, {}},
    {10, 2, 2, {}, {{&GameConstants::enemyCivilian, Comparison::AtLeast, 5}}},
};

bool objectiveMet(const FinalLevelPlan& plan) {
  return !plan.objective.empty() && CompletionRule{kCityMode, plan.level, plan.objective}.holds();
}

}  // namespace

const FinalLevelPlan* FinalLevels::planFor(int level) {
  auto found = std::find_if(kPlans.begin(), kPlans.end(), [&](const FinalLevelPlan& p) { return p.level == level; });
  return found == kPlans.end() ? nullptr : &*found;
}

void FinalLevels::onStart() { loadLevel(); }

void FinalLevels::loadLevel() {
  const int mode = GameConstants::activeMode;
  if (mode != kCityMode && mode != kJungleMode) return;  // as the loader: no such mode, nothing on
  if (const FinalLevelPlan* plan = planFor(GameConstants::activeLevel)) {
    plan_ = plan;
    setUp(*plan);
  } else if (GameConstants::activeLevel > kLastLevel) {
    showClosingScreen();
  }
}

// The loader's order: the level root, then the dinosaur and the City, the level's counters,
// then cameras, attack, camera preset, the objective dialog and the start pose.
void FinalLevels::setUp(const FinalLevelPlan& plan) {
  engine::elementAt(levels, plan.levelRoot, "FinalLevels.levels")->setActive(true);
  const DinosaurSetup* dinosaurSetup = dinosaurSetupFor(GameConstants::activeCharacter);
  if (dinosaurSetup == nullptr) return;
  const ModeSetup& city = *modeSetupFor(kCityMode);  // both modes play the City here
  GamePlayManager& manager = *gpm;
  engine::SceneObject& dinosaur = switchOnPlayer(manager, *dinosaurSetup, city);
  setUpCityCounters(manager, plan.counters);
  finishSetUp(manager, *dinosaurSetup, city, dinosaur, startingPoints, plan.startPoint, "FinalLevels.startingPoints");
}

// The completion rule of the level's row, on the gameplay manager's terms: late in the frame,
// after its fail test (this component comes after it on /Managers), once, and completing
// through its "LevelComplete" 3 s later.
void FinalLevels::onAfterAnimation() {
  if (plan_ == nullptr || !gpm || gpm->oneTimeCheck || !objectiveMet(*plan_)) return;
  gpm->callLater("LevelComplete", kCompletionDelaySeconds);
  gpm->oneTimeCheck = true;
}

void FinalLevels::showClosingScreen() {
  GamePlayManager& manager = *gpm;
  manager.mainCanvas->setActive(false);
  manager.miniMapCanvas->setActive(false);
  closingScreen->setActive(true);
  callLater("toMainMenu", closingSeconds);
}

void FinalLevels::toMainMenu() { gpm->toMainMenu(); }

}  // namespace game
