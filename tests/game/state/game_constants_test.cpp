// GameConstants: its initial values, its reset, and reaching it by name as scripts do.

#include "game/state/game_constants.h"
#include "engine/core/type_registry.h"

#include <gtest/gtest.h>

namespace {

// Finds the record by name in the global registry, the way a script reaches it. A missing
// registration throws with a message, which the test reports as a failure, instead of leading to a
// null dereference.
const engine::RecordDescription& record() {
  const auto* found = engine::TypeRegistry::global().findRecord("GameConstants");
  if (found == nullptr) throw std::runtime_error("GameConstants is not registered");
  return *found;
}

// Every field, in declaration order, with its value at program start.
const std::vector<std::pair<std::string, engine::Json>> kInitialValues = {
    {"activeLevel", 1},
    {"rateUsCount", 0},
    {"hitCount", 0},
    {"activeMode", 1},
    {"activeCharacter", 1},
    {"cityUnlockedLevels", "cityUnlockedLevels"},
    {"jungleUnlockedLevels", "jungleUnlockedLevels"},
    {"privacy", "privacy"},
    {"rateUs", "rateUs"},
    {"packageName", "com.kestrune.play"},
    {"moreAppsLink", ""},
    {"rateUsLink", ""},
    {"isLevelComplete", false},
    {"isLevelFail", false},
    {"policyPanelOn", false},
    {"enemyBuilding", 0},
    {"enemyTraffic", 0},
    {"enemyBoat", 0},
    {"enemyTank", 0},
    {"enemyAnimal", 0},
    {"enemyTerrorist", 0},
    {"enemyCivilian", 0},
    {"firstObjectiveCleared", false},
    {"firstTimeAdCheck", false},
};

// The constants are static and shared by every test in the process. Resetting in the destructor
// also covers a test that stopped at a failed assertion, so changed values do not reach the next
// one.
class GameConstantsTest : public ::testing::Test {
 protected:
  ~GameConstantsTest() override { GameConstants::resetToInitialValues(); }
};

TEST_F(GameConstantsTest, TheRecordListsEveryFieldInOrderWithItsInitialValue) {
  GameConstants::resetToInitialValues();
  // This must stop the test on a mismatch, since the loop indexes the record by positions in the
  // table. It also catches a field added to GameConstants but not to the table.
  ASSERT_EQ(record().fields.size(), kInitialValues.size());
  for (std::size_t i = 0; i < kInitialValues.size(); ++i) {
    EXPECT_EQ(record().fields[i].name, kInitialValues[i].first);
    EXPECT_EQ(record().fields[i].read(), kInitialValues[i].second) << kInitialValues[i].first;
  }
}

TEST_F(GameConstantsTest, ResetPutsBackEveryFieldAScriptOrTheGameChanged) {
  for (const auto& field : record().fields) {
    // The new value must differ from the initial one, or a field that reset forgot would go
    // unnoticed. No string starts as "changed", no number starts as 42, and a boolean is flipped.
    engine::Json changed = field.read().is_string()    ? engine::Json("changed")
                           : field.read().is_boolean() ? engine::Json(!field.read().get<bool>())
                                                       : engine::Json(42);
    field.write(changed);
  }
  // One field of each kind is read directly, to prove that a write through the record reaches the
  // static member itself.
  EXPECT_EQ(GameConstants::activeLevel, 42);
  EXPECT_EQ(GameConstants::rateUs, "changed");
  EXPECT_TRUE(GameConstants::isLevelFail);

  GameConstants::resetToInitialValues();
  for (const auto& [name, value] : kInitialValues) EXPECT_EQ(record().field(name)->read(), value) << name;
}

TEST_F(GameConstantsTest, ScriptsGetAClearErrorForAValueOfTheWrongType) {
  EXPECT_THROW(record().field("activeLevel")->write("three"), engine::ContentFault);
  // A number is not converted to a boolean, even 1.
  EXPECT_THROW(record().field("isLevelFail")->write(1), engine::ContentFault);
  // The refused write leaves the old value in place.
  EXPECT_EQ(GameConstants::activeLevel, 1);
}

TEST_F(GameConstantsTest, StoreLinksAreComposedFromTheSettingsPrefixAndThePackageName) {
  // The first argument is a prefix that gets packageName appended; the second is stored whole as
  // moreAppsLink.
  GameConstants::composeStoreLinks("https://store.example/store/apps/details?id=",
                                   "https://store.example/store/apps/developer?id=Maker");
  EXPECT_EQ(GameConstants::rateUsLink, "https://store.example/store/apps/details?id=com.kestrune.play");
  EXPECT_EQ(GameConstants::moreAppsLink, "https://store.example/store/apps/developer?id=Maker");
}

}  // namespace
