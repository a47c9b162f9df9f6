/*
 * Maps a City level to its HUD suffix by searching a small constant table.
 */
#include "game/world/building_objectives.h"

#include <array>

namespace game {
namespace {

struct BuildingObjective {
  int level;
  std::string_view suffix;
};

constexpr std::array kBuildingObjectives{
    BuildingObjective{1, " / 1"}, BuildingObjective{2, " / 1"}, BuildingObjective{3, " / 1"},
    BuildingObjective{5, " / 1"}, BuildingObjective{6, " / 3"}, BuildingObjective{7, " / 5"},
};

}  // namespace

std::optional<std::string_view> buildingCounterSuffix(int level) {
  for (const auto& objective : kBuildingObjectives) {
    // The view refers to a string literal, so it stays valid for the caller.
    if (objective.level == level) return objective.suffix;
  }
  return std::nullopt;
}

}  // namespace game
