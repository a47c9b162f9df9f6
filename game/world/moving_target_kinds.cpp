/*
 * Holds the counting rules as constant tables and looks them up by kind or level. The lookups
 * change nothing themselves: a vehicle rule carries pointers to its counter and HUD panel, and the
 * caller does the counting.
 */
#include "game/world/moving_target_kinds.h"

#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

#include <array>

namespace game {
namespace {

// Each row is level, bound, suffix. Cars have no row for level 4, so there a wrecked car raises
// the counter without any text being written.
constexpr std::array kCarHud{
    CounterHudRow{2, 5, " / 1"}, CounterHudRow{3, 7, " / 2"},   CounterHudRow{5, 5, " / 1"},
    CounterHudRow{6, 7, " / 7"}, CounterHudRow{7, 10, " / 10"},
};
constexpr std::array kBoatHud{CounterHudRow{4, 1, " / 1"}, CounterHudRow{5, 1, " / 1"}, CounterHudRow{7, 2, " / 2"}};
constexpr std::array kTankHud{CounterHudRow{6, 3, " / 3"}, CounterHudRow{7, 3, " / 3"}};

// In the order the kind flags are examined: the first flag set decides.
const std::array kVehicleKinds{
    VehicleKindRule{VehicleKind::Car, 1.2f, &GameConstants::enemyTraffic, &GamePlayManager::carScore, kCarHud},
    VehicleKindRule{VehicleKind::Boat, 4.0f, &GameConstants::enemyBoat, &GamePlayManager::boatScore, kBoatHud},
    VehicleKindRule{VehicleKind::Tank, 4.0f, &GameConstants::enemyTank, &GamePlayManager::tankScore, kTankHud},
};

// The second value is a mask of kinds: level 6 has 1 | 4 = 5, level 7 has all five bits, 31.
constexpr std::array kJungleCounts{
    JungleLevelCount{1, kStag, 1, " / 1"},        JungleLevelCount{2, kZebra, 1, " / 1"},
    JungleLevelCount{3, kLion, 1, " / 1"},        JungleLevelCount{4, kRhino, 2, " / 2"},
    JungleLevelCount{5, kElephant, 2, " / 2"},    JungleLevelCount{6, kStag | kZebra, 7, " / 7"},
    JungleLevelCount{7, kAnyAnimal, 16, " / 11"},
};

}  // namespace

// The enum value is the index, so kVehicleKinds must keep the order Car 0, Boat 1, Tank 2.
const VehicleKindRule& vehicleKindRule(VehicleKind kind) { return kVehicleKinds[static_cast<std::size_t>(kind)]; }

const CounterHudRow* hudRowFor(const VehicleKindRule& rule, int level) {
  for (const auto& row : rule.hud) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

const JungleLevelCount* jungleLevelCount(int level) {
  for (const auto& count : kJungleCounts) {
    if (count.level == level) return &count;
  }
  return nullptr;
}

}  // namespace game
