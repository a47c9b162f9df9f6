// The people of levels 8-10 as the content files lay them out, loaded in the real gameplay
// scene: each level sets up without a fault and holds the terrorists, civilians and soldiers
// its objective and its play need; level 9's alarm round is one closed chain of markers with
// one finish.

#include "tests/game/fixtures/content_gameplay_test.h"

#include "engine/core/scene.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/enemy_check_points.h"
#include "game/npc/enemy_script.h"
#include "game/npc/missile_launcher.h"
#include "game/npc/terrorist.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <set>

namespace world_tests {
namespace {

// Levels 8 to 10 play the City in either mode.
class PeopleContentTest : public testing_support::ContentGamePlayTest {
 protected:
  void start(int level) { ContentGamePlayTest::start(1, level); }
  template <typename T>
  int live() {
    return static_cast<int>(ContentGamePlayTest::live<T>().size());
  }
};

TEST_F(PeopleContentTest, EachLevelHoldsItsPeople) {
  struct Case {
    int level;
    int terrorists, civilians, soldiers, launchers;
  };
  for (Case c : {Case{8, 7, 0, 3, 1}, Case{9, 1, 0, 3, 1}, Case{10, 0, 8, 0, 0}}) {
    SCOPED_TRACE(c.level);
    start(c.level);
    EXPECT_EQ(live<game::Terrorist>(), c.terrorists);
    EXPECT_EQ(live<game::EnemyScript>(), c.civilians);
    EXPECT_EQ(live<game::EnemyAI>(), c.soldiers);
    EXPECT_EQ(live<game::MissileLauncher>(), c.launchers);
    EXPECT_EQ(errors(), 0u) << log.joined();
  }
}

TEST_F(PeopleContentTest, LevelNineAlarmRoundIsOneClosedChainWithOneFinish) {
  start(9);
  engine::SceneObject* first = scene().find("/Levels/Level9/Guards/AlarmRound/Checkpoint1");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->activeSelf()) << "the round starts at its first marker";
  std::set<engine::SceneObject*> seen;
  int finishes = 0;
  engine::SceneObject* marker = first;
  do {
    ASSERT_TRUE(seen.insert(marker).second) << marker->path() << " twice before the round closed";
    auto* points = marker->getComponent<game::EnemyCheckPoints>();
    ASSERT_NE(points, nullptr) << marker->path();
    EXPECT_TRUE(marker->compareTag("enemyCheckPoints") || marker->compareTag("enemyFinish"));
    finishes += marker->compareTag("enemyFinish");
    if (marker != first) {
      EXPECT_FALSE(marker->activeSelf()) << "one marker showing at a time";
    }
    ASSERT_TRUE(points->nextCheckPoint) << marker->path();
    marker = points->nextCheckPoint.get();
  } while (marker != first);
  EXPECT_EQ(finishes, 1);
  EXPECT_NE(scene().findWithTag("enemy"), nullptr) << "a walker the markers count";
}

}  // namespace
}  // namespace world_tests
