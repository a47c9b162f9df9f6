#pragma once
// What a designer asks of the analytics events: per mode and level, how many starts,
// completes, fails, skip requests and skips granted; the completion rate; and where players
// stop (the level a run of the game started last). Read from the local queue by
// `dinorampage --analytics-report`.
//
// Levels come from the design events ("CityMode:LevelStart:levelNumber:3"), which name the
// mode; a skip's ad event names only the level, and counts for the mode of the level its run
// started last.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

/// The report as text, from events oldest first; `source` names where they came from.
std::string analyticsReport(const std::vector<nlohmann::json>& events, const std::string& source);

}  // namespace game
