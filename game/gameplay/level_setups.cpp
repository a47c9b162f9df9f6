#include "game/gameplay/level_setups.h"

#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

namespace game {
namespace {

using GPM = GamePlayManager;
using LM = LevelManager;

constexpr const int* buildings = &GameConstants::enemyBuilding;
constexpr const int* cars = &GameConstants::enemyTraffic;
constexpr const int* boats = &GameConstants::enemyBoat;
constexpr const int* tanks = &GameConstants::enemyTank;

const ModeSetup kCity{&GPM::cityENV, &GPM::miniMapCanvas};
const ModeSetup kJungle{&GPM::jungelENV, &GPM::miniMapMain};

// Counters are set up in the order of each row. City level 4 counts its two cars up front,
// so only its boat is left to the player; its car and building panels stay off. City level
// 6 shows the boat panel with the scene's own text.
const std::vector<CityLevelSetup> kCityLevels = {
    {0,
     {},
     0,
     {&LM::level1Building1, &LM::level1Building2, &LM::level1Building3},
     {{&GPM::BuildingScore, buildings, " / 1"}},
     0},
    {1,
     {},
     0,
     {&LM::level2Building1, &LM::level2Building2},
     {{&GPM::BuildingScore, buildings, " / 1"}, {&GPM::carScore, cars, " / 1"}},
     1},
    {2,
     {},
     0,
     {&LM::level3Building1, &LM::level3Building2, &LM::level3Building3},
     {{&GPM::BuildingScore, buildings, " / 1"}, {&GPM::carScore, cars, " / 2"}},
     2},
    {3,
     {&GPM::carScore, &GPM::BuildingScore},
     2,
     {&LM::level4Boat1, &LM::level4Boat2},
     {{&GPM::boatScore, boats, " / 1"}},
     3},
    {4,
     {},
     0,
     {&LM::level5Building1, &LM::level5Building2, &LM::level5Building3, &LM::level5Building4, &LM::level5Building5,
      &LM::level5Boat1, &LM::level5Boat2},
     {{&GPM::BuildingScore, buildings, " / 1"}, {&GPM::boatScore, boats, " / 1"}, {&GPM::carScore, cars, " / 1"}},
     4},
    {5,
     {},
     0,
     {&LM::level6Building1, &LM::level6Building2, &LM::level6Building3, &LM::level6Tank1, &LM::level6Tank2,
      &LM::level6Tank3},
     {{&GPM::BuildingScore, buildings, " / 3"},
      {&GPM::boatScore, nullptr, ""},
      {&GPM::carScore, cars, " / 7"},
      {&GPM::tankScore, tanks, " / 3"}},
     5},
    {6,
     {},
     0,
     {&LM::level7Building1, &LM::level7Building2, &LM::level7Building3, &LM::level7Building4, &LM::level7Building5,
      &LM::level7Tank1, &LM::level7Tank2, &LM::level7Tank3, &LM::level7Boat1, &LM::level7Boat2},
     {{&GPM::BuildingScore, buildings, " / 5"},
      {&GPM::boatScore, boats, " / 2"},
      {&GPM::carScore, cars, " / 10"},
      {&GPM::tankScore, tanks, " / 3"}},
     6},
};

// Jungle levels 3-7 share their level roots with City levels 3-7. The suffix is the target
// the HUD starts with; levels 6 and 7 complete earlier (completion_rules.cpp).
const std::vector<JungleLevelSetup> kJungleLevels = {
    {7, "Stag", " / 1", 7},          {8, "Zebra", " / 1", 8},     {2, "Lion", " / 1", 9},
    {3, "Rhino", " / 2", 10},        {4, "Elephant", " / 2", 11}, {5, "Stag & Zebra", " / 7", 12},
    {6, "All Animals", " / 16", 13},
};

// The fifth dinosaur is the big one: the camera stands further back.
const std::vector<DinosaurSetup> kDinosaurs = {
    {&GPM::dinosaur1, &LM::forAllameraPOS}, {&GPM::dinosaur2, &LM::forAllameraPOS},
    {&GPM::dinosaur3, &LM::forAllameraPOS}, {&GPM::dinosaur4, &LM::forAllameraPOS},
    {&GPM::dinosaur5, &LM::tRexCameraPOS},
};

template <typename Row>
const Row* rowFor(const std::vector<Row>& rows, int oneBased) {
  if (oneBased < 1 || oneBased > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(oneBased - 1)];
}

}  // namespace

const ModeSetup* modeSetupFor(int mode) {
  switch (mode) {
    case kCityMode: return &kCity;
    case kJungleMode: return &kJungle;
    default: return nullptr;
  }
}

const CityLevelSetup* citySetupFor(int level) { return rowFor(kCityLevels, level); }
const JungleLevelSetup* jungleSetupFor(int level) { return rowFor(kJungleLevels, level); }
const DinosaurSetup* dinosaurSetupFor(int character) { return rowFor(kDinosaurs, character); }

}  // namespace game
