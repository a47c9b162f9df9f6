#include "game/state/game_constants.h"

#include "engine/core/type_registry.h"

#include <utility>
#include <vector>

RAMPAGE_RECORD(GameConstants) {
  d.field("activeLevel", &GameConstants::activeLevel);
  d.field("rateUsCount", &GameConstants::rateUsCount);
  d.field("hitCount", &GameConstants::hitCount);
  d.field("activeMode", &GameConstants::activeMode);
  d.field("activeCharacter", &GameConstants::activeCharacter);
  d.field("cityUnlockedLevels", &GameConstants::cityUnlockedLevels);
  d.field("jungleUnlockedLevels", &GameConstants::jungleUnlockedLevels);
  d.field("privacy", &GameConstants::privacy);
  d.field("rateUs", &GameConstants::rateUs);
  d.field("packageName", &GameConstants::packageName);
  d.field("moreAppsLink", &GameConstants::moreAppsLink);
  d.field("rateUsLink", &GameConstants::rateUsLink);
  d.field("isLevelComplete", &GameConstants::isLevelComplete);
  d.field("isLevelFail", &GameConstants::isLevelFail);
  d.field("policyPanelOn", &GameConstants::policyPanelOn);
  d.field("enemyBuilding", &GameConstants::enemyBuilding);
  d.field("enemyTraffic", &GameConstants::enemyTraffic);
  d.field("enemyBoat", &GameConstants::enemyBoat);
  d.field("enemyTank", &GameConstants::enemyTank);
  d.field("enemyAnimal", &GameConstants::enemyAnimal);
  d.field("enemyTerrorist", &GameConstants::enemyTerrorist);
  d.field("enemyCivilian", &GameConstants::enemyCivilian);
  d.field("firstObjectiveCleared", &GameConstants::firstObjectiveCleared);
  d.field("firstTimeAdCheck", &GameConstants::firstTimeAdCheck);
}

namespace {

const engine::RecordDescription& record() { return *engine::TypeRegistry::global().findRecord("GameConstants"); }

// The initial values are written once, in the header; the reset replays them through the
// record, so adding a field to the record is all it takes to have it reset too.
using Snapshot = std::vector<std::pair<const engine::RecordFieldDescription*, engine::Json>>;

const Snapshot& initialValues() {
  static const Snapshot snapshot = [] {
    Snapshot values;
    for (const auto& field : record().fields) values.emplace_back(&field, field.read());
    return values;
  }();
  return snapshot;
}

// Taken during static initialisation of this file, after the header's initialisers ran and
// before any game code can change a field.
[[maybe_unused]] const bool initialValuesTaken = (initialValues(), true);

}  // namespace

void GameConstants::composeStoreLinks(std::string_view detailsPagePrefix, std::string_view developerPage) {
  rateUsLink = std::string(detailsPagePrefix) + packageName;
  moreAppsLink = std::string(developerPage);
}

void GameConstants::resetToInitialValues() {
  for (const auto& [field, value] : initialValues()) field->write(value);
}
