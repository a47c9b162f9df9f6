#pragma once
// Which City levels count demolished buildings, and what the building HUD counter reads
// after the count: the new value, then the level's target. Level 4 has no building
// objective, so its flag on a building is never looked at.

#include <optional>
#include <string_view>

namespace game {

/// The suffix written after the building count in City level `level` (" / 3"); none when
/// that level counts no buildings.
std::optional<std::string_view> buildingCounterSuffix(int level);

}  // namespace game
