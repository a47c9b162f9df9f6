// Levels 8 and 10 of the real gameplay scene, played by the bot: seven terrorists to strike
// down (two on each warehouse's loading dock, three round the boss car, under rifle fire and
// grenades), and five of the plaza's civilians, who run when the dinosaur comes near. The bot
// must win both with the small dinosaur that winds up (1) and the big one (5).

#include "tests/support/test_game.h"

#include "app/autoplay/autoplay_bot.h"
#include "engine/core/scene_files.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <sstream>

namespace autoplay_tests {
namespace {

struct PeopleRun {
  int level;
  int character;
};

class PeopleLevel : public testing_support::TestGame, public testing::WithParamInterface<PeopleRun> {
 protected:
  PeopleLevel() { runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR)); }
};

TEST_P(PeopleLevel, TheBotStrikesDownWhatTheObjectiveCounts) {
  GameConstants::resetToInitialValues();
  GameConstants::activeMode = 1;
  GameConstants::activeLevel = GetParam().level;
  GameConstants::activeCharacter = GetParam().character;
  ASSERT_TRUE(runtime().loadScene("GamePlay"));

  std::ostringstream out;
  const float limit = game::levelTimeLimit(1, GetParam().level);
  autoplay::Outcome outcome = autoplay::playLevel(runtime(), out, limit, 1.0f / 60.0f);
  SCOPED_TRACE(out.str());
  ASSERT_EQ(outcome, autoplay::Outcome::Completed);
  if (GetParam().level == 8) {
    EXPECT_EQ(GameConstants::enemyTerrorist, 7);
  } else {
    EXPECT_GE(GameConstants::enemyCivilian, 5);
  }
  EXPECT_EQ(GameConstants::activeLevel, GetParam().level + 1);
  EXPECT_EQ(errors(), 0u) << log.joined();
}

INSTANTIATE_TEST_SUITE_P(Dinosaurs, PeopleLevel,
                         testing::Values(PeopleRun{8, 1}, PeopleRun{8, 5}, PeopleRun{10, 1}, PeopleRun{10, 5}),
                         [](const testing::TestParamInfo<PeopleRun>& info) {
                           return "Level" + std::to_string(info.param.level) + "Dinosaur" +
                                  std::to_string(info.param.character);
                         });

}  // namespace
}  // namespace autoplay_tests
