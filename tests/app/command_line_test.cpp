/*
 * Feeds argument lists to the command line parser and compares the error text and options it
 * returns. A line that parses leaves the error empty, so that is asserted before most options are
 * read. Refused lines are compared by their whole message, so rewording one in the parser means
 * changing the table here too. The help text is searched for option names and for the wording of
 * its --script line.
 */
#include "app/launch/command_line.h"

#include <gtest/gtest.h>

namespace {

using app::LaunchOptions;
using app::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
  // Mixes both ways of giving a value: as the next argument (--scene GamePlay) and after an equals
  // sign (--script=qa/smoke.script).
  auto line = parseCommandLine({"--headless", "--scene", "GamePlay", "--script=qa/smoke.script", "--data-dir", "/tmp/d",
                                "--seed", "18446744073709551615", "--frames", "0", "--set", "internet=offline",
                                "--set=sdkKey=a=b", "--autoplay", "--size", "2400x1080"});
  ASSERT_EQ(line.error, "");
  const LaunchOptions& o = line.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "GamePlay");
  EXPECT_EQ(o.script, "qa/smoke.script");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  // The largest unsigned 64-bit value; reading it through a signed integer or a double would not
  // keep it exact.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  // An explicit 0 must stay distinct from no --frames at all, which leaves the optional empty.
  EXPECT_EQ(o.frames, 0);
  // Repeated --set options add up in the order given. Only the first equals sign of
  // --set=sdkKey=a=b ends the option name, so the value may hold more of them.
  EXPECT_EQ(o.settings, (std::vector<std::string>{"internet=offline", "sdkKey=a=b"}));
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.size, glm::ivec2(2400, 1080));
}

TEST(CommandLine, DefaultsWhenNothingIsGiven) {
  auto line = parseCommandLine({});
  ASSERT_EQ(line.error, "");
  EXPECT_FALSE(line.options.headless);
  EXPECT_EQ(line.options.scene, "");
  EXPECT_EQ(line.options.seed, 1u);
  EXPECT_FALSE(line.options.frames.has_value());
  EXPECT_EQ(line.options.size, glm::ivec2(1280, 720));
  EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
}

TEST(CommandLine, RefusesBadLinesSayingWhy) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // An argument such as --headless is not swallowed as the value of --scene, yet -3 does reach
  // --seed and is refused as a number. Twenty nines exceed 64 bits and must be refused, not
  // wrapped.
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"GamePlay"}, "unexpected argument \"GamePlay\""},
      {{"--scene"}, "--scene needs a value: --scene NAME"},
      {{"--scene", "--headless"}, "--scene needs a value: --scene NAME"},
      {{"--script="}, "--script needs a value: --script FILE"},
      {{"--seed", "abc"}, "--seed needs a whole number, 0 or more, not \"abc\""},
      {{"--seed", "-3"}, "--seed needs a whole number, 0 or more, not \"-3\""},
      {{"--seed", "99999999999999999999"}, "--seed needs a whole number, 0 or more, not \"99999999999999999999\""},
      {{"--frames", "-1"}, "--frames needs a whole number, 0 or more, not \"-1\""},
      {{"--frames", "10s"}, "--frames needs a whole number, 0 or more, not \"10s\""},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--set", "offline"}, "--set needs KEY=VALUE, not \"offline\""},
      {{"--set", "=offline"}, "--set needs KEY=VALUE, not \"=offline\""},
      {{"--size", "1280"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"1280\""},
      {{"--size", "1280x"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"1280x\""},
      {{"--size", "x720"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"x720\""},
      {{"--size", "1280*720"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"1280*720\""},
      {{"--size", "0x720"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"0x720\""},
      {{"--size", "1280x-720"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"1280x-720\""},
      {{"--size", "100000x720"}, "--size is WIDTHxHEIGHT in pixels, each 64 to 8192, not \"100000x720\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseCommandLine(c.arguments).error, c.error) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, HelpListsEveryOption) {
  std::string help = app::helpText();
  for (const char* option :
       {"--headless", "--scene", "--script", "--data-dir", "--seed", "--frames", "--set", "--size", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // A script plays in the window unless --headless is given.
  const std::size_t script = help.find("  --script");
  // Cuts from the indented option up to its line break, so the checks below see that line alone.
  const std::string scriptLine = help.substr(script, help.find('\n', script) - script);
  EXPECT_EQ(scriptLine.find("FILE headless"), std::string::npos) << scriptLine;
  EXPECT_NE(scriptLine.find("headless with --headless"), std::string::npos) << scriptLine;
}

TEST(CommandLine, QualityBecomesTheQualitySettingAndRefusesOtherLevels) {
  for (const char* level : {"low", "medium", "high", "auto"}) {
    auto line = parseCommandLine({"--quality", level});
    ASSERT_EQ(line.error, "") << level;
    // The level lands in the same list that --set fills: low becomes quality=low.
    EXPECT_EQ(line.options.settings, (std::vector<std::string>{std::string("quality=") + level}));
  }
  EXPECT_EQ(parseCommandLine({"--quality", "ultra"}).error, "--quality is low, medium, high or auto, not \"ultra\"");
}

}  // namespace
