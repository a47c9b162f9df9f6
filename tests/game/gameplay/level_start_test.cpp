// The level start: the reset comes before the level loader, and the scene is readied for play.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/app_services/app_services.h"
#include "engine/audio/audio_source.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

namespace gameplay_tests {
namespace {

using ::testing::ElementsAre;

// Checks the state of a level right after its first frame, with the objective dialog still open.
// Stale values are put into GameConstants or the scene is altered first, then startLevel() runs
// the manager's and the loader's start. Their order matters: the counters must be cleared before
// the loader adds the cars of City level 4. The log is not emptied in between, so the analytics
// events of the start can be checked too.
class LevelStart : public GameplayTest {};

TEST_F(LevelStart, CountersAndFlagsAreResetBeforeTheLoaderCountsCityLevel4sCars) {
  // What a previous level left behind.
  GameConstants::enemyBuilding = 3;
  GameConstants::enemyTraffic = 9;
  GameConstants::enemyBoat = 1;
  GameConstants::enemyTank = 2;
  GameConstants::enemyAnimal = 4;
  GameConstants::hitCount = 5;
  GameConstants::isLevelComplete = true;
  GameConstants::isLevelFail = true;
  GameConstants::firstObjectiveCleared = true;
  GameConstants::rateUsCount = 2;
  // A time scale of 0 is what a paused level leaves behind, and the new level would stand still if
  // the start did not set it back to 1.
  runtime().clock().setTimeScale(0.0f);

  startLevel(1, 4);

  // The loader's 2 cars, not the stale 9. A reset running after the loader would have left 0 here.
  EXPECT_EQ(GameConstants::enemyTraffic, 2);
  for (int counter : {GameConstants::enemyBuilding, GameConstants::enemyBoat, GameConstants::enemyTank,
                      GameConstants::enemyAnimal, GameConstants::hitCount}) {
    EXPECT_EQ(counter, 0);
  }
  EXPECT_FALSE(GameConstants::isLevelComplete);
  EXPECT_FALSE(GameConstants::isLevelFail);
  EXPECT_FALSE(GameConstants::firstObjectiveCleared);
  EXPECT_EQ(GameConstants::rateUsCount, 2);  // lives for the whole run
  EXPECT_TRUE(at("/HUD/boatScore").activeSelf());
  EXPECT_EQ(textAt("/HUD/boatScore"), "0 / 1");
  EXPECT_FALSE(at("/HUD/carScore").activeSelf());
  EXPECT_FALSE(at("/HUD/BuildingScore").activeSelf());
  EXPECT_EQ(runtime().clock().timeScale(), 1.0f);
  EXPECT_THAT(serviceCalls(), ElementsAre("analytics event: progression start LevelStart Level 4",
                                          "analytics event: design CityMode:LevelStart:levelNumber:4"));
  // A level failed on its first frame would mean the reset came too late.
  frames(3);
  EXPECT_FALSE(at("/Panels/levelFailPanel").activeSelf());
}

TEST_F(LevelStart, ReadiesTheSceneForPlay) {
  startLevel(2, 2);
  // The source is found through the "Music" tag, not by its path.
  EXPECT_FLOAT_EQ(at("/Music").getComponent<engine::AudioSource>()->volume, 0.15f);
  EXPECT_EQ(runtime().service<engine::AppServices>().sleepTimeout(), engine::AppServices::kNeverSleep);
  EXPECT_TRUE(at("/Panels/levelCompletePanel/nextBtn").activeSelf());
}

// Level 7 is the last one with a set-up row. Completing it still advances activeLevel to 8, so the
// missing button is what keeps the player from going on to it.
TEST_F(LevelStart, TheLastLevelHasNoNextButton) {
  startLevel(1, 7);
  EXPECT_FALSE(at("/Panels/levelCompletePanel/nextBtn").activeSelf());
}

TEST_F(LevelStart, AMissingMusicObjectIsLoggedAndPlayGoesOn) {
  // The object stays in the scene and only loses its tag, which is enough for the lookup to fail.
  alterScene = [](engine::Scene& s) { s.tryFind("/Music")->setTag("Untagged"); };
  startLevel(1, 1);
  EXPECT_TRUE(log.contains("no active object is tagged \"Music\"", engine::LogLevel::Error));
  EXPECT_TRUE(isOn("/Dinosaurs/dinosaur1"));
  // The start events are still sent, so the failed lookup did not cut the level start short.
  EXPECT_THAT(serviceCalls(), ElementsAre("analytics event: progression start LevelStart Level 1",
                                          "analytics event: design CityMode:LevelStart:levelNumber:1"));
}

}  // namespace
}  // namespace gameplay_tests
