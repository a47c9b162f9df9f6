// The bot plays every City and Jungle level of the real gameplay scene, headless, with the
// dinosaur that winds up before it strikes (1) and the one that strikes at once with the
// other camera preset (5). Each level must end complete within its time limit, and the saved
// progress must unlock the next level. One test case per level and dinosaur, so CTest runs
// them side by side.

#include "tests/support/test_game.h"

#include "app/autoplay/autoplay_bot.h"
#include "engine/core/scene_files.h"
#include "engine/store/progress_store.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <sstream>

namespace autoplay_tests {
namespace {

struct LevelRun {
  int mode;
  int level;
  int character;
};

std::string nameOf(const testing::TestParamInfo<LevelRun>& info) {
  return std::string(info.param.mode == 1 ? "City" : "Jungle") + std::to_string(info.param.level) + "Dinosaur" +
         std::to_string(info.param.character);
}

class AutoplayLevels : public testing_support::TestGame, public testing::WithParamInterface<LevelRun> {
 protected:
  AutoplayLevels() { runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR)); }
};

// Frames of 1/30 s: the physics still steps at its own fixed rate, the bot looks twice as
// seldom, and the run takes half the time.
constexpr float kFrameSeconds = 1.0f / 30.0f;

TEST_P(AutoplayLevels, CompletesWithinItsTimeLimitAndUnlocksTheNext) {
  const LevelRun run = GetParam();
  const char* unlockKey = run.mode == 1 ? "cityUnlockedLevels" : "jungleUnlockedLevels";
  auto& store = runtime().service<engine::ProgressStore>();
  store.setInt(unlockKey, run.level);
  GameConstants::resetToInitialValues();
  GameConstants::activeMode = run.mode;
  GameConstants::activeLevel = run.level;
  GameConstants::activeCharacter = run.character;
  ASSERT_TRUE(runtime().loadScene("GamePlay"));

  std::ostringstream out;
  const float limit = game::levelTimeLimit(run.mode, run.level);
  autoplay::Outcome outcome = autoplay::playLevel(runtime(), out, limit + 10.0, kFrameSeconds);
  SCOPED_TRACE(out.str());
  ASSERT_EQ(outcome, autoplay::Outcome::Completed);
  EXPECT_NE(out.str().find("complete after"), std::string::npos);
  EXPECT_EQ(store.getInt(unlockKey, 0), run.level + 1);
  EXPECT_EQ(GameConstants::activeLevel, run.level + 1);
  EXPECT_EQ(errors(), 0u) << log.joined();
}

std::vector<LevelRun> everyLevel() {
  std::vector<LevelRun> runs;
  for (int mode : {1, 2}) {
    for (int level = 1; level <= 7; ++level) {
      for (int character : {1, 5}) runs.push_back({mode, level, character});
    }
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutoplayLevels, testing::ValuesIn(everyLevel()), nameOf);

}  // namespace
}  // namespace autoplay_tests
