// Runs the real executable with script files, as CI and QA do.
#include "engine/core/sanitizer_exit_codes.h"
#include "tests/app/game_binary.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <fstream>

namespace {

using testing::HasSubstr;

using app_tests::GameRun;

// Test bodies are subclasses of the fixture, so protected inheritance lets them call launch and
// runScript directly. GoogleTest builds a new fixture for each test, and with it a new
// ScratchDirectory.
class DinorampageBinary : public testing::Test, protected app_tests::GameBinary {};

// Tells three endings apart: 0 when each expectation holds, 1 when one fails, 2 when the script
// cannot be carried out. A caller can so separate a wrong game state from a broken script.
TEST_F(DinorampageBinary, ExitCodesFollowTheScript) {
  GameRun passed = runScript("pass.script", R"(load Demo
wait 1.5
expect DemoCountdown.secondsLeft < 4
expect text DemoCountdown.display == 4
expect log contains "s left"
print DemoSpinner.turnedDegrees
)");
  EXPECT_EQ(passed.exitCode, 0) << passed.err;
  EXPECT_THAT(passed.out, HasSubstr("pass.script:6: DemoSpinner.turnedDegrees = 135"));

  GameRun failed = runScript("fail.script", "load Demo\nwait 1\nexpect text DemoCountdown.display == 9\n");
  EXPECT_EQ(failed.exitCode, 1) << failed.err;
  EXPECT_THAT(failed.err, HasSubstr("fail.script:3: expected text DemoCountdown.display == 9, got \"4\""));

  GameRun bad = runScript("bad.script", "load Demo\nclick Start\n");
  EXPECT_EQ(bad.exitCode, 2) << bad.err;
  EXPECT_THAT(bad.err, HasSubstr("bad.script:2: no object named \"Start\" in scene \"Demo\""));
}

// The first example of docs/automation.md is what a newcomer copies: it must run as it stands.
TEST_F(DinorampageBinary, TheScriptLanguagesFirstExampleRunsOnTheRealGame) {
  std::ifstream doc(std::filesystem::path(RAMPAGE_SOURCE_DIR) / "docs" / "automation.md");
  std::string line, example;
  bool inScriptSection = false;
  while (std::getline(doc, line)) {
    if (line.starts_with("A script is a text file")) inScriptSection = true;
    if (!inScriptSection) continue;
    // Four leading spaces mark the example and are cut off. Lines before the block are skipped
    // because example is still empty; the first line after it without that indent, a blank one
    // included, ends the loop.
    if (line.starts_with("    ")) {
      example += line.substr(4) + "\n";
    } else if (!example.empty()) {
      break;
    }
  }
  // An unreadable document or a reworded opening sentence leaves example empty; stopping here
  // shows that cause before an empty script is run.
  ASSERT_THAT(example, HasSubstr("load GamePlay"));
  GameRun run = runScript("example.script", example);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("state.enemyTraffic = "));
}

TEST_F(DinorampageBinary, BadCommandLinesExitTwoWithTheUsage) {
  for (const char* arguments : {"--frames -1", "--seed x", "--bogus", "--scene"}) {
    GameRun result = launch(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments;
    EXPECT_THAT(result.err, HasSubstr("usage: dinorampage")) << arguments;
  }
  // This line and the next one are well formed but name something that does not exist. They share
  // exit code 2 with the malformed ones, and here the message is checked instead of the usage.
  GameRun unknownScene = launch("--headless --scene Nowhere --frames 1");
  EXPECT_EQ(unknownScene.exitCode, 2);
  EXPECT_THAT(unknownScene.err, HasSubstr("no scene named \"Nowhere\""));
  GameRun noScript = launch("--headless --script " + quoted((folder() / "missing.script").string()));
  EXPECT_EQ(noScript.exitCode, 2);
  EXPECT_THAT(noScript.err, HasSubstr("missing.script: cannot read the script file"));
}

TEST_F(DinorampageBinary, ProgressSurvivesARelaunchOnlyInTheDataDirectoryGiven) {
  std::string dataDir = "--data-dir " + quoted((folder() / "data").string());
  // The saving and the checking run are separate processes that share only this directory, so the
  // value has to have reached the disk.
  ASSERT_EQ(runScript("save.script", "store rateUs 1\n", dataDir).exitCode, 0);
  GameRun again = runScript("check.script", "expect store.rateUs == 1\n", dataDir);
  EXPECT_EQ(again.exitCode, 0) << again.err;
  // Runs without a data directory of its own choice, so finding the value here would mean the
  // first run had written outside the one it was given.
  GameRun elsewhere = runScript("fresh.script", "expect store.rateUs == absent\n");
  EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
}

TEST_F(DinorampageBinary, TheDemoPlaysUntilItsCountdownQuits) {
  // No frame limit is given: the run ends only because the demo quits by itself, and launch waits
  // for as long as that takes.
  GameRun demo = launch("--headless --scene Demo --data-dir " + quoted((folder() / "data").string()));
  EXPECT_EQ(demo.exitCode, 0) << demo.err;
  EXPECT_THAT(demo.err, HasSubstr("time is up"));
  EXPECT_THAT(demo.err, HasSubstr("the game quit"));
  EXPECT_TRUE(std::filesystem::exists(folder() / "data" / "game.log"));

  GameRun oneFrame = launch("--headless --scene Demo --frames 1");
  EXPECT_THAT(oneFrame.err, HasSubstr("stopped after 1 frame ("));
}

TEST_F(DinorampageBinary, TheBotPlaysTheFirstCityLevelHeadlessAndItUnlocksTheNext) {
  std::string dataDir = quoted((folder() / "data").string());
  // The bot's lines and the log into one file, as a pipe to tee or a CI log sees them.
  GameRun bot = launch("--headless --autoplay --scene GamePlay --data-dir " + dataDir, "", true);
  EXPECT_EQ(bot.exitCode, 0) << bot.out;
  const std::size_t complete = bot.out.find("City level 1 complete"), stopped = bot.out.find("stopped after");
  ASSERT_NE(complete, std::string::npos) << bot.out;
  EXPECT_LT(complete, stopped) << "each line is out when written, not held back until the run ends";
  // A new process reads the unlocked level back, which shows that it was saved and not merely held
  // in the bot's memory.
  GameRun saved = runScript("check.script", "expect store.cityUnlockedLevels == 2\n", "--data-dir " + dataDir);
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
}

#ifdef SANITIZER_PROBE_BINARY
// A sanitizer report must not pass for a failed expect or a bad script.
TEST_F(DinorampageBinary, SanitizerReportsExitWithCodesOfTheirOwn) {
#if defined(__clang__)
  // The expected codes depend on the compiler: with Clang an undefined-behaviour report has a code
  // of its own, elsewhere it shares the memory error's, and the "wrap" case is added with Clang
  // only.
  constexpr bool kIntegerChecks = true;
  constexpr int kUndefined = engine::kUndefinedBehaviourExit;
#else
  constexpr bool kIntegerChecks = false;
  constexpr int kUndefined = engine::kMemoryErrorExit;
#endif
  struct Case {
    const char* fault;
    int exitCode;
  };
  // The "clean" case shows that the probe ends with 0 when it has nothing to report, so the other
  // codes come from the reports.
  std::vector<Case> cases = {{"memory", engine::kMemoryErrorExit}, {"undefined", kUndefined}, {"clean", 0}};
  if (kIntegerChecks) cases.push_back({"wrap", kUndefined});
  for (const Case& c : cases) {
    auto err = folder() / "probe.txt";
    // Whatever the caller's options say: abort_on_error would turn every report into SIGABRT.
    std::string command = "ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=0 " +
                          quoted(SANITIZER_PROBE_BINARY) + " " + c.fault + " >/dev/null 2>" + quoted(err.string());
    int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only when WIFEXITED holds, so this check has to come first and
    // stop the test.
    ASSERT_TRUE(WIFEXITED(status)) << c.fault;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.fault << ": " << read(err);
  }
}
#endif

}  // namespace

namespace {

// Two runs on one data directory leave their events in the local queue; the report reads
// them without starting the game.
TEST_F(DinorampageBinary, TheAnalyticsReportCountsEachLevelFromTheLocalQueue) {
  std::string data = quoted((folder() / "data").string());
  // These steps produce the first two rows expected below. Level 3 is started twice, with one
  // GameOver and one LevelComplete, giving 1 of 2 or 50%. The third load counts for level 4,
  // because completing level 3 moved the game on; nothing follows that start, so it shows as
  // stopped there.
  GameRun first = runScript("first.script", R"(state activeMode 1
state activeLevel 3
load GamePlay
frames 1
call GamePlayManager GameOver
load GamePlay
frames 1
call GamePlayManager LevelComplete
load GamePlay
frames 1
)",
                            "--data-dir " + data);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Adds one start of level 2 in another mode to the same queue. The operation "fail" is counted
  // as a skip request, not as a fail, so the row reads 0 fails and 1 request, with the run stopped
  // there.
  GameRun second = runScript("second.script", R"(state activeMode 2
state activeLevel 2
load GamePlay
frames 1
call GamePlayManager fail
)",
                             "--data-dir " + data);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  GameRun report = launch("--analytics-report --data-dir " + data);
  ASSERT_EQ(report.exitCode, 0) << report.err;
  // Counts processes and not level loads: the two scripts load GamePlay four times in all.
  EXPECT_THAT(report.out, HasSubstr("2 runs of the game started a level"));
  // level, starts, completes, fails, skip requests, skips granted, completion, stopped here
  EXPECT_THAT(report.out, HasSubstr("City mode"));
  // Rows are matched with their padding, so a change of column width needs new text here.
  EXPECT_THAT(report.out,
              HasSubstr("    3       2          1      1              0              0         50%             0"));
  EXPECT_THAT(report.out,
              HasSubstr("    4       1          0      0              0              0          0%             1"));
  EXPECT_THAT(report.out,
              HasSubstr("    2       1          0      0              1              0          0%             1"));
}

TEST_F(DinorampageBinary, AdCommandsNeedAFullScreenAdUp) {
  GameRun run = runScript("close.script", "ads close\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("close.script:1: ads close: no full-screen ad is up"));
  GameRun bad = runScript("bad.script", "ads skip\nexpect ads.ready.video == true\n");
  EXPECT_EQ(bad.exitCode, 2);
  // Both lines are reported from one run, so the first bad command does not hide the second.
  EXPECT_THAT(bad.err, HasSubstr("bad.script:1: ads: say close, reward or fail-display"));
  EXPECT_THAT(bad.err, HasSubstr("bad.script:2:"));
}

}  // namespace
