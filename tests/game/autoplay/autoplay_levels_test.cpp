// The bot plays the levels of the real gameplay scene, headless, at the game's own frame
// time. Each level must end complete within its time limit, the saved progress must unlock
// the next level, and the dinosaur must never stand about while the level is still to be
// won: a few seconds without moving or attacking is the most a player would put up with,
// unless it waits in ambush for a target on its way.
//
// The full set is every City and Jungle level with each of the five dinosaurs and two seeds
// of the random source (it moves the traffic and the walkers, so each seed is another game):
// 140 runs, one test case each, so CTest spreads them over the cores. Under the sanitizers
// that takes too long, so those builds play a sample: the runs in which the bot once stood
// still, a boat level and the largest Jungle level. scripts/test.sh plays the full set on an
// optimised build.

#include "tests/support/test_game.h"

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/level_targets.h"
#include "engine/core/scene.h"
#include "engine/core/scene_files.h"
#include "engine/store/progress_store.h"
#include "engine/ui/button.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>

namespace autoplay_tests {
namespace {

struct LevelRun {
  int mode;
  int level;
  int character;
  std::uint64_t seed;
};

std::string nameOf(const LevelRun& run) {
  return std::string(run.mode == 1 ? "City" : "Jungle") + std::to_string(run.level) + "Dinosaur" +
         std::to_string(run.character) + "Seed" + std::to_string(run.seed);
}

// Printed in failure messages in place of the raw bytes of the struct.
void PrintTo(const LevelRun& run, std::ostream* os) { *os << nameOf(run); }

// The game's own frame time.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Standing still: moving less than this, with no attack under way.
constexpr float kStillMetres = 0.5f;
constexpr double kLongestIdleSeconds = 3.0;
constexpr double kLongestAmbushSeconds = 12.0;

class AutoplayLevels : public testing_support::TestGame, public testing::WithParamInterface<LevelRun> {
 protected:
  AutoplayLevels() { runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR)); }

  /// Lets the bot play to the end, as autoplay::playLevel does, watching the dinosaur the
  /// while for the longest time it stood still with the level still to be won.
  autoplay::Outcome play(std::ostream& out, double maxSeconds) {
    autoplay::AutoplayBot bot(runtime(), out);
    const double until = runtime().clock().gameTime() + maxSeconds;
    while (!bot.finished() && runtime().clock().gameTime() < until) {
      bot.beforeFrame();
      runtime().step(kFrameSeconds);
      watchForStandingStill();
    }
    return bot.outcome();
  }

  // Standing still is waiting in ambush while a target it needs is on its way; with none
  // on the move it is standing about. Both are timed from the last step or swing.
  void watchForStandingStill() {
    auto* gpm = scene().findComponent<GamePlayManager>(true);
    if (gpm == nullptr || !gpm->AL || !gpm->AL->dinosaur) return;
    const double now = runtime().clock().gameTime();
    const glm::vec3 at = gpm->AL->dinosaur->transform().position();
    const bool playing = !gpm->dialogScript->object().activeInHierarchy() && !gpm->oneTimeCheck;
    const bool attacking = !gpm->attackBtn->getComponent<engine::Button>()->interactable;
    if (!playing || attacking || glm::length(at - stillAt_) > kStillMetres) {
      stillAt_ = at;
      stillSince_ = idleSince_ = now;
      return;
    }
    autoplay::LevelTargets targets(scene());
    std::vector<const autoplay::Target*> wanted = targets.wanted(autoplay::LevelTargets::needs());
    if (std::any_of(wanted.begin(), wanted.end(), [](const autoplay::Target* t) { return t->moving(); })) {
      idleSince_ = now;
    }
    longestStill_ = std::max(longestStill_, now - stillSince_);
    if (now - idleSince_ > longestIdle_) {
      longestIdle_ = now - idleSince_;
      longestIdleEnded_ = now;
    }
  }

  double longestStill_ = 0.0;
  double longestIdle_ = 0.0;
  double longestIdleEnded_ = 0.0;

 private:
  glm::vec3 stillAt_{0.0f};
  double stillSince_ = 0.0;
  double idleSince_ = 0.0;
};

TEST_P(AutoplayLevels, CompletesWithinItsTimeLimitWithoutStandingAbout) {
  const LevelRun run = GetParam();
  const char* unlockKey = run.mode == 1 ? "cityUnlockedLevels" : "jungleUnlockedLevels";
  auto& store = runtime().service<engine::ProgressStore>();
  store.setInt(unlockKey, run.level);
  GameConstants::resetToInitialValues();
  GameConstants::activeMode = run.mode;
  GameConstants::activeLevel = run.level;
  GameConstants::activeCharacter = run.character;
  runtime().random().reseed(run.seed);
  ASSERT_TRUE(runtime().loadScene("GamePlay"));

  std::ostringstream out;
  const float limit = game::levelTimeLimit(run.mode, run.level);
  autoplay::Outcome outcome = play(out, limit + 10.0);
  SCOPED_TRACE(out.str());
  ASSERT_EQ(outcome, autoplay::Outcome::Completed);
  EXPECT_NE(out.str().find("complete after"), std::string::npos);
  EXPECT_EQ(store.getInt(unlockKey, 0), run.level + 1);
  EXPECT_EQ(GameConstants::activeLevel, run.level + 1);
  EXPECT_LE(longestIdle_, kLongestIdleSeconds) << "stood about until " << longestIdleEnded_ << " s of game time";
  EXPECT_LE(longestStill_, kLongestAmbushSeconds);
  EXPECT_EQ(errors(), 0u) << log.joined();
}

std::vector<LevelRun> levelRuns() {
  std::vector<LevelRun> runs;
#if RAMPAGE_AUTOPLAY_EVERY_LEVEL
  for (int mode : {1, 2}) {
    for (int level = 1; level <= 7; ++level) {
      for (int character = 1; character <= 5; ++character) {
        for (std::uint64_t seed : {1, 3}) runs.push_back({mode, level, character, seed});
      }
    }
  }
#else
  runs = {{1, 1, 3, 1}, {1, 4, 2, 1}, {1, 6, 1, 3}, {2, 7, 4, 3}};
#endif
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevels, testing::ValuesIn(levelRuns()),
                         [](const testing::TestParamInfo<LevelRun>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace autoplay_tests
