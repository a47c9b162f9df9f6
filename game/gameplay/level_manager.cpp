/*
 * Turns the mode, level and dinosaur numbers held in GameConstants into a playable level. Row
 * lookups come first, so an unknown mode or level ends the set-up before the scene is touched.
 * After that the level root, the player, the level's own objects and its counters go on, and the
 * shared steps finish with cameras, dialog and start pose. City and Jungle take the same path and
 * differ in their rows and in how their counters are written.
 */
#include "game/gameplay/level_manager.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/hud_counter.h"
#include "game/gameplay/level_set_up_steps.h"
#include "game/gameplay/level_setups.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

// Starts right after the gameplay manager (start order -100), whose level start resets the
// counters this set-up writes into the HUD and adds to. Everything it switches on (the
// dialog, the HUD) starts later in the same frame, after the testing override below.
RAMPAGE_COMPONENT(LevelManager) {
  d.startOrder(-50);
  d.field("levelTesting", &LevelManager::levelTesting);
  d.field("levelNum", &LevelManager::levelNum);
  d.field("activeCharacter", &LevelManager::activeCharacter);
  d.field("activeMode", &LevelManager::activeMode);
  d.field("gpm", &LevelManager::gpm);
  d.field("levels", &LevelManager::levels);
  d.field("startingPoints", &LevelManager::startingPoints);
  d.field("tRexCameraPOS", &LevelManager::tRexCameraPOS);
  d.field("forAllameraPOS", &LevelManager::forAllameraPOS);
  d.field("originalCameraPOS", &LevelManager::originalCameraPOS);
  d.field("level1Building1", &LevelManager::level1Building1);
  d.field("level1Building2", &LevelManager::level1Building2);
  d.field("level1Building3", &LevelManager::level1Building3);
  d.field("level2Building1", &LevelManager::level2Building1);
  d.field("level2Building2", &LevelManager::level2Building2);
  d.field("level3Building1", &LevelManager::level3Building1);
  d.field("level3Building2", &LevelManager::level3Building2);
  d.field("level3Building3", &LevelManager::level3Building3);
  d.field("level4Boat1", &LevelManager::level4Boat1);
  d.field("level4Boat2", &LevelManager::level4Boat2);
  d.field("level5Building1", &LevelManager::level5Building1);
  d.field("level5Building2", &LevelManager::level5Building2);
  d.field("level5Building3", &LevelManager::level5Building3);
  d.field("level5Building4", &LevelManager::level5Building4);
  d.field("level5Building5", &LevelManager::level5Building5);
  d.field("level5Boat1", &LevelManager::level5Boat1);
  d.field("level5Boat2", &LevelManager::level5Boat2);
  d.field("level6Tank1", &LevelManager::level6Tank1);
  d.field("level6Tank2", &LevelManager::level6Tank2);
  d.field("level6Tank3", &LevelManager::level6Tank3);
  d.field("level6Building1", &LevelManager::level6Building1);
  d.field("level6Building2", &LevelManager::level6Building2);
  d.field("level6Building3", &LevelManager::level6Building3);
  d.field("level7Tank1", &LevelManager::level7Tank1);
  d.field("level7Tank2", &LevelManager::level7Tank2);
  d.field("level7Tank3", &LevelManager::level7Tank3);
  d.field("level7Building1", &LevelManager::level7Building1);
  d.field("level7Building2", &LevelManager::level7Building2);
  d.field("level7Building3", &LevelManager::level7Building3);
  d.field("level7Building4", &LevelManager::level7Building4);
  d.field("level7Building5", &LevelManager::level7Building5);
  d.field("level7Boat1", &LevelManager::level7Boat1);
  d.field("level7Boat2", &LevelManager::level7Boat2);
  d.operation("loadLevel", &LevelManager::loadLevel);
}

namespace {

using game::CityLevelSetup;
using game::JungleLevelSetup;

// The list's name goes along with the index so that a fault over a bad index can say which list
// was too short.
engine::SceneObject& levelRoot(LevelManager& loader, int index) {
  return *engine::elementAt(loader.levels, index, "LevelManager.levels");
}

// The panel needs two text elements, or hudText faults. With enemyAnimal at 0, Jungle level 4
// reads "Rhino" in the first and "0 / 2" in the second; the space before the slash comes from the
// row's suffix.
void setUpJungleCounter(GamePlayManager& gpm, const JungleLevelSetup& row) {
  engine::SceneObject& panel = *gpm.animalScore;
  panel.setActive(true);
  game::hudText(panel, 0).text = std::string(row.animalLabel);
  game::hudText(panel, 1).text = game::counterText(GameConstants::enemyAnimal, row.suffix);
}

}  // namespace

// The override is written into GameConstants itself, so whatever reads the choices later sees the
// test level too. It is applied again at each scene start, which means an unlock that advanced
// activeLevel is put back to levelNum while levelTesting is on.
void LevelManager::onStart() {
  if (levelTesting) {
    GameConstants::activeLevel = levelNum;
    GameConstants::activeCharacter = activeCharacter;
    GameConstants::activeMode = activeMode;
  }
  loadLevel();
}

void LevelManager::loadLevel() {
  const int mode = GameConstants::activeMode;
  const int level = GameConstants::activeLevel;
  const game::ModeSetup* modeSetup = game::modeSetupFor(mode);
  // At most one of the two rows is set, because each lookup is tied to its own mode. Whenever one
  // is set, modeSetup is set as well, which is why it is dereferenced below without a check.
  const CityLevelSetup* city = mode == game::kCityMode ? game::citySetupFor(level) : nullptr;
  const JungleLevelSetup* jungle = mode == game::kJungleMode ? game::jungleSetupFor(level) : nullptr;
  if (city == nullptr && jungle == nullptr) return;

  // Modes can share a root: level 3 uses index 2 in both City and Jungle.
  levelRoot(*this, city ? city->levelRoot : jungle->levelRoot).setActive(true);
  GamePlayManager& manager = *gpm;
  if (city) {
    for (auto panel : city->panelsSwitchedOff) (manager.*panel)->setActive(false);
    // These cars count as destroyed from the start: City level 4 takes enemyTraffic from 0 to 2.
    // This adds rather than assigns, so the counter must have been reset before each call.
    for (int car = 0; car < city->carsAlreadyCounted; ++car) ++GameConstants::enemyTraffic;
  }

  const game::DinosaurSetup* dinosaurSetup = game::dinosaurSetupFor(GameConstants::activeCharacter);
  if (dinosaurSetup == nullptr) return;
  // The dinosaur has to be on before finishSetUp, whose search for the animated model skips
  // switched-off objects.
  engine::SceneObject& dinosaur = game::switchOnPlayer(manager, *dinosaurSetup, *modeSetup);
  if (city) {
    // The rows hold pointers to this class's fields, so a new level object needs both a field here
    // and an entry in its row.
    for (auto levelObject : city->levelObjects) (this->*levelObject)->setActive(true);
    game::setUpCityCounters(manager, city->counters);
  } else {
    setUpJungleCounter(manager, *jungle);
  }
  // Both modes draw on one list of start poses: level 3 starts at index 2 in City and at index 9
  // in Jungle.
  game::finishSetUp(manager, *dinosaurSetup, *modeSetup, dinosaur, startingPoints,
                    city ? city->startPoint : jungle->startPoint, "LevelManager.startingPoints");
}
