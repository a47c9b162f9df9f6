// The bot as a script command: a QA script chooses a level, lets the bot play it and checks
// what came of it.

#include "tests/support/test_game.h"

#include "app/autoplay/autoplay_commands.h"
#include "app/script/script_runner.h"
#include "app/script/standard_language.h"
#include "engine/core/scene_files.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <sstream>

namespace autoplay_tests {
namespace {

// Runs short scripts against the real game content and judges them by exit code and printed text.
// The constructor sets the scene source, adds the autoplay commands to the standard language and
// resets the game constants, which are static and would otherwise carry values from one test to
// the next. Each run gets a new runner but shares the runtime and the output stream, so a later
// script in the same test sees the earlier one's state and adds to its text.
class AutoplayCommandTest : public testing_support::TestGame {
 protected:
  AutoplayCommandTest() {
    runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR));
    app::addAutoplayCommands(language.commands);
    GameConstants::resetToInitialValues();
  }
  app::ScriptOutcome run(const std::string& script) {
    app::ScriptRunner runner(runtime(), language, log, out);
    return runner.run(script, "autoplay.script");
  }
  app::ScriptLanguage language = app::standardScriptLanguage();
  std::ostringstream out;
};

TEST_F(AutoplayCommandTest, PlaysTheChosenLevelToItsEndAndSaysWhatItCounted) {
  app::ScriptOutcome outcome =
      run("state activeMode 2\n"
          "state activeLevel 4\n"
          "state activeCharacter 2\n"
          "load GamePlay\n"
          "autoplay\n"
          "expect state.isLevelComplete == true\n"
          "expect state.enemyAnimal == 2\n");
  // Exit code 0 also covers the script's own expect lines, so the level's end and the count of 2
  // are checked there.
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message << out.str();
  EXPECT_NE(out.str().find("autoplay: animal counted, 1 / 2"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("autoplay: animal counted, 2 / 2"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("autoplay: Jungle level 4 complete after"), std::string::npos) << out.str();
}

TEST_F(AutoplayCommandTest, StopsAfterTheSecondsGivenAndRefusesBadOnes) {
  app::ScriptOutcome outcome =
      run("state activeLevel 7\n"
          "load GamePlay\n"
          "autoplay 5\n"
          "expect state.isLevelComplete == false\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  EXPECT_NE(out.str().find("stopped after 5.0 s"), std::string::npos) << out.str();
  // A negative time, a word and a second argument are each refused with exit code 2, apart from
  // the 0 of a bot that merely ran out of time.
  for (const char* bad : {"autoplay -1\n", "autoplay soon\n", "autoplay 1 2\n"}) {
    EXPECT_EQ(run(bad).exitCode, 2) << bad;
  }
}

TEST_F(AutoplayCommandTest, SaysSoWhenThereIsNoLevelToPlay) {
  // No scene is loaded before the command, and that is reported in the output without failing the
  // script.
  app::ScriptOutcome outcome = run("autoplay 2\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  EXPECT_NE(out.str().find("autoplay: no level to play"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace autoplay_tests
