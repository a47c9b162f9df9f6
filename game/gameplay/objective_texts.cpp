/*
 * Supplies the objective sentence for a mode and level from a fixed table with one row per level
 * and one column per mode. The lookup depends on nothing but its two arguments, so it can be
 * called at any time, before or after the level is set up.
 */
#include "game/gameplay/objective_texts.h"

#include "game/state/progress.h"

#include <array>

namespace game {
namespace {

// Both columns must be filled even where the modes share a sentence, as in rows 8 to 10, because
// the lookup does not fall back from one to the other.
struct ObjectiveRow {
  std::string_view city;
  std::string_view jungle;
};

// Quoted exactly as players have always read them, stray spaces and all.
constexpr std::array<ObjectiveRow, 10> kObjectives{{
    {"Destroy Assembly Building in the city !!", "Execute 1 Stags in this jungle !!"},
    {"Destroy city Mall Plaza and destroy 1 Car in the city !!", "Execute 1 Zebras in this jungle !! !"},
    {"Destroy 1 Building and destroy 2 Cars in the city !!", "Execute 1 Lions in this jungle !!"},
    {"Destroy 1 Boat in the city Lake!!!!", "Execute 2 Rhinos in this jungle !!"},
    {"Destroy 1 Building ,Destroy 1 Car and Destroy 1 Boat in the city !!", "Execute 2 Elephants in this jungle !!!!!"},
    {"Destroy 3 Buildings ,Destroy 3 Tanks and Destroy 7 Cars in the city !!",
     "Execute 2 Stags & Zebras in this jungle !!"},
    {"Destroy 5 Buildings ,Destroy 3 Tanks, Destroy 10 Cars and Destroy 2 Boats in the city !!",
     "Execute All Animals in this jungle !!"},
    {"Kill Total 7 Terrorists, 2 terrorists are on one building, 2 terrorists are on next building and 3 terrorists "
     "are guarding their boss car !",
     "Kill Total 7 Terrorists, 2 terrorists are on one building, 2 terrorists are on next building and 3 terrorists "
     "are guarding their boss car !"},
    {"Escape From the Main Gate, Knock Out Any Terrorist in Your Way!",
     "Escape From the Main Gate, Knock Out Any Terrorist in Your Way!"},
    {"Your Hero has Gone Berserk! Kill 5 Public Civilians!", "Your Hero has Gone Berserk! Kill 5 Public Civilians!"},
}};

}  // namespace

// Levels count from 1 and rows from 0: Jungle level 4 reads row 3 and gives "Execute 2 Rhinos in
// this jungle !!". The returned view points at a string literal, so it stays valid for the whole
// run.
std::optional<std::string_view> objectiveTextFor(int mode, int level) {
  if (mode != kCityMode && mode != kJungleMode) return std::nullopt;
  // The bound follows the table, so levels 8 to 10 have a text although the loader's own rows stop
  // at 7. Level 0 and level 11 give no text.
  if (level < 1 || level > static_cast<int>(kObjectives.size())) return std::nullopt;
  const ObjectiveRow& row = kObjectives[static_cast<std::size_t>(level - 1)];
  return mode == kCityMode ? row.city : row.jungle;
}

}  // namespace game
