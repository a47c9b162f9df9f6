/*
 * Checks that a LogFile receives log lines only while it exists, adds them after what the file
 * already held, and reports a path it can't open. The tests log through the global functions, and
 * the scope of the LogFile object decides what reaches the disk.
 */
#include "engine/core/log_file.h"
#include "tests/engine/store/temp_directory.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using testing_support::readFile;
using testing_support::TempDirectory;

// True when `text` has the shape of `pattern`, where '9' stands for any digit.
bool hasShape(std::string_view text, std::string_view pattern) {
  // Equal lengths also let the loop index both views with i.
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because isdigit is undefined for negative char values.
    bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

TEST(LogFile, AppendsTimestampedLinesWhileOpenAndKeepsEarlierRuns) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  TempDirectory dir;
  std::filesystem::path path = dir / engine::kLogFileName;
  testing_support::writeFile(path, "an earlier run\n");
  {
    engine::LogFile file(path, engine::LogLevel::Info);
    ASSERT_TRUE(file.isOpen());
    engine::logDebug("below the threshold");
    engine::logInfo("level {} started", 3);
    engine::logWarning("two\nlines");
    // Flushed per line: readable before the file closes.
    EXPECT_NE(readFile(path).find("level 3 started"), std::string::npos);
  }
  // The LogFile has gone out of scope, so this line must not appear in the text read below.
  engine::logInfo("after closing");

  std::string text = readFile(path);
  EXPECT_TRUE(text.starts_with("an earlier run\n"));
  std::size_t entry = text.find(" [info] level 3 started\n");
  ASSERT_NE(entry, std::string::npos) << text;
  // Searches back from the space before "[info]" to the newline that ends the previous line. One
  // past it is the start of this entry, so the slice up to entry is just the timestamp.
  std::size_t lineStart = text.rfind('\n', entry) + 1;
  EXPECT_TRUE(hasShape(std::string_view(text).substr(lineStart, entry - lineStart), "9999-99-99 99:99:99.999")) << text;
  EXPECT_NE(text.find("[warning] two\nlines\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("below the threshold"), std::string::npos);
  EXPECT_EQ(text.find("after closing"), std::string::npos);
}

TEST(LogFile, UnopenableFileLogsAnErrorAndStaysClosed) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::LogRecorder log(engine::LogLevel::Error);
  TempDirectory dir;
  // The "missing" folder is never created, so the open fails. The recorder is built first in order
  // to catch the error logged here.
  engine::LogFile file(dir / "missing" / "game.log");
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(log.contains("missing/game.log")) << log.joined();
  engine::logInfo("still fine");
}

}  // namespace
