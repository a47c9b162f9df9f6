#pragma once
// What destroying a moving target counts, level by level: the vehicle kinds (car, boat,
// tank) with their counters, removal delays and HUD rows, and the animals each Jungle level
// counts. A HUD row rewrites the counter text only in its level and only while the counter,
// after the increment, is at most the row's bound; the bound is not always the number after
// the slash (cars in level 2 are shown up to 5 while the target reads 1).

#include "engine/core/handle.h"

#include <optional>
#include <span>
#include <string_view>

class GamePlayManager;

namespace game {

struct CounterHudRow {
  int level;
  int bound;
  std::string_view suffix;
};

enum class VehicleKind { Car, Boat, Tank };

struct VehicleKindRule {
  VehicleKind kind;
  /// Seconds from the wreck to the removal of the vehicle.
  float removalDelay;
  /// The level counter of GameConstants it raises.
  int* counter;
  engine::ObjectHandle GamePlayManager::*panel;
  std::span<const CounterHudRow> hud;
};

const VehicleKindRule& vehicleKindRule(VehicleKind kind);
/// The HUD row of `rule` in City level `level`; none when that level shows no such counter.
const CounterHudRow* hudRowFor(const VehicleKindRule& rule, int level);

/// Kinds of animal, as bits, so that a level can count several.
enum AnimalKind : unsigned {
  kStag = 1u,
  kLion = 2u,
  kZebra = 4u,
  kRhino = 8u,
  kElephant = 16u,
  kAnyAnimal = kStag | kLion | kZebra | kRhino | kElephant,
};

struct JungleLevelCount {
  int level;
  unsigned kinds;  ///< AnimalKind bits
  int bound;
  std::string_view suffix;
};

/// What Jungle level `level` counts; none for a level outside 1-7.
const JungleLevelCount* jungleLevelCount(int level);

}  // namespace game
