// Saved progress: the unlock step, the lock test, the rate-panel gate, the first-run defaults.

#include "game/state/progress.h"
#include "engine/store/progress_store.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Passed as the default to getInt, so that a missing key can be told from a stored 0. It works
// because no test stores a negative value.
constexpr int kAbsent = -1;

// Gives each test its own directory and database file, with GameConstants reset before and after,
// because progress is split between the store and those globals.
class Progress : public ::testing::Test {
 protected:
  Progress() {
    GameConstants::resetToInitialValues();
    dir = std::filesystem::temp_directory_path() /
          ("progress_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run with the same seed reuses the same path, so leftovers of an interrupted run must go
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store.emplace(dir / "progress.db");
  }
  ~Progress() override {
    // The store is closed before its directory is removed, since some platforms refuse to delete
    // an open file.
    store.reset();
    std::filesystem::remove_all(dir);
    GameConstants::resetToInitialValues();
  }
  /// What a new launch would read from the file.
  int savedOnDisk(const std::string& key) {
    // Opens a second store on the same file while the first is still live, so it sees what was
    // flushed and not what the first merely holds in memory.
    engine::ProgressStore relaunched(dir / "progress.db");
    return relaunched.getInt(key, kAbsent);
  }

  std::filesystem::path dir;
  std::optional<engine::ProgressStore> store;
};

TEST_F(Progress, UnlockStepAdvancesTheLevelAndSavesOnlyWhenItWasTheHighest) {
  // The saved value becomes level + 1 when the level played is at or above it. Level 3 with 5
  // saved moves on to level 4 and keeps 5; level 6 with 3 saved stores 7.
  struct Case {
    int mode, level, saved;
    int levelAfter, cityAfter, jungleAfter;
  } cases[] = {
      {1, 3, 5, 4, 5, kAbsent},              // replaying a lower level: nothing saved
      {1, 7, 7, 8, 8, kAbsent},              // the last level stores 8
      {1, 1, kAbsent, 2, 2, kAbsent},        // absent reads as 0 here
      {2, 4, 4, 5, kAbsent, 5},              // Jungle writes its own key only
      {1, 6, 3, 7, 7, kAbsent},              // past the saved value (testing override)
      {3, 2, kAbsent, 2, kAbsent, kAbsent},  // no such mode: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
    // Each row gets its own file, such as case13.db for mode 1 and level 3, so no row sees keys
    // written by another.
    store.emplace(dir / ("case" + std::to_string(c.mode) + std::to_string(c.level) + ".db"));
    // Mode 3 has no unlock key of its own. Its row has nothing saved, so the key is not written
    // to.
    std::string key = game::unlockKeyOf(c.mode);
    if (c.saved != kAbsent) {
      store->setInt(key, c.saved);
      store->flush();
    }
    GameConstants::activeMode = c.mode;
    GameConstants::activeLevel = c.level;
    game::unlockNextLevel(*store);
    EXPECT_EQ(GameConstants::activeLevel, c.levelAfter);
    EXPECT_EQ(store->getInt("cityUnlockedLevels", kAbsent), c.cityAfter);
    EXPECT_EQ(store->getInt("jungleUnlockedLevels", kAbsent), c.jungleAfter);
    // Written values are flushed at once: a relaunch reads them.
    engine::ProgressStore relaunched(store->file());
    EXPECT_EQ(relaunched.getInt("cityUnlockedLevels", kAbsent), c.cityAfter);
    EXPECT_EQ(relaunched.getInt("jungleUnlockedLevels", kAbsent), c.jungleAfter);
  }
}

// An absent key counts as 1 in the lock test, whereas unlockNextLevel reads it as 0. Icons are
// numbered from 0, so icon 1 belongs to level 2 and stays visible on a new save.
TEST_F(Progress, LockTestAndIconsFollowTheSavedValueWithLevelOneOpenByDefault) {
  EXPECT_TRUE(game::isLevelUnlocked(*store, 1, 1));
  EXPECT_FALSE(game::isLevelUnlocked(*store, 1, 2));
  EXPECT_FALSE(game::isLockIconHidden(*store, 2, 1));

  store->setInt("jungleUnlockedLevels", 4);
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(game::isLevelUnlocked(*store, 2, level), level <= 4) << level;
  // With 4 saved, levels 1 to 4 are open, which hides icons 0 to 3.
  for (int icon = 0; icon < 7; ++icon) EXPECT_EQ(game::isLockIconHidden(*store, 2, icon), icon < 4) << icon;
  EXPECT_FALSE(game::isLevelUnlocked(*store, 1, 2));

  store->setInt("cityUnlockedLevels", 0);  // stored values are used as they are
  EXPECT_FALSE(game::isLevelUnlocked(*store, 1, 1));
}

TEST_F(Progress, FirstRunDefaultsFillOnlyAbsentKeysAndWaitForTheNextFlush) {
  store->setInt("jungleUnlockedLevels", 5);
  store->flush();
  game::writeFirstRunDefaults(*store);
  EXPECT_EQ(store->getInt("cityUnlockedLevels", kAbsent), 1);
  EXPECT_EQ(store->getInt("jungleUnlockedLevels", kAbsent), 5);
  // The default is readable from the live store but not yet in the file: writeFirstRunDefaults
  // leaves the flush to a later caller.
  EXPECT_EQ(savedOnDisk("cityUnlockedLevels"), kAbsent);
}

TEST_F(Progress, RatePanelIsOfferedEveryThirdCompletionUntilTheGameIsRated) {
  std::vector<bool> offered;
  for (int completion = 1; completion <= 7; ++completion) offered.push_back(game::takeRatePanelTurn(*store));
  // The count goes 1, 2, then reaches 3, which offers the panel and returns it to 0. The seventh
  // completion leaves it at 1.
  EXPECT_EQ(offered, (std::vector<bool>{false, false, true, false, false, true, false}));
  EXPECT_EQ(GameConstants::rateUsCount, 1);

  game::rememberGameRated(*store);
  EXPECT_EQ(savedOnDisk("rateUs"), 1);
  offered.clear();
  // From 1 the count runs 2, 0, 1, 2, 0, 1, so two of these six turns would have offered the panel
  // had the game not been rated.
  for (int completion = 1; completion <= 6; ++completion) offered.push_back(game::takeRatePanelTurn(*store));
  EXPECT_EQ(offered, std::vector<bool>(6, false));
  EXPECT_EQ(GameConstants::rateUsCount, 1);  // the count keeps cycling
}

TEST_F(Progress, OnlyARateValueOfOneSilencesThePanel) {
  store->setInt("rateUs", 2);
  // Puts the count one short, so the very next completion is an offering turn.
  GameConstants::rateUsCount = 2;
  EXPECT_TRUE(game::takeRatePanelTurn(*store));
  EXPECT_EQ(GameConstants::rateUsCount, 0);
}

}  // namespace
