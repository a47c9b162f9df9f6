// scripts/play.sh builds through scripts/quiet-build.sh: no line per file, the compiler's
// messages when the build fails.
#include "app/launch/scratch_directory.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

struct Build {
  // -1 marks a build that a signal ended or that never started; a real exit code lies between 0
  // and 255, so the two can't be confused.
  int exitCode = -1;
  std::string said;
};

// A stand-in build that prints what ninja prints, then exits with `exitCode`.
Build quietBuild(const app::ScratchDirectory& folder, int exitCode) {
  const auto said = folder.path() / "said.txt";
  // This text travels inside double quotes to the outer shell, so its single quotes and each \n
  // survive for the inner sh, where printf makes the line breaks.
  const std::string fakeBuild =
      "printf '[1/2] Building CXX a.o\\na.cpp:3:1: error: expected ;\\n[2/2] Linking game\\n'; exit " +
      std::to_string(exitCode);
  // The order of redirections matters: standard error is joined to standard output after that has
  // been sent to the file, so said.txt holds both.
  const std::string command = std::string(RAMPAGE_SOURCE_DIR) + "/scripts/quiet-build.sh '" +
                              (folder.path() / "build.log").string() + "' sh -c \"" + fakeBuild + "\" >'" +
                              said.string() + "' 2>&1";
  // system returns a wait status rather than the exit code, so the macros below must unpack it.
  const int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(said).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(QuietBuild, SaysNothingWhenTheBuildWorksAndTheErrorsWhenItFails) {
  app::ScratchDirectory folder;
  const Build fine = quietBuild(folder, 0);
  EXPECT_EQ(fine.exitCode, 0);
  EXPECT_EQ(fine.said, "");

  const Build broken = quietBuild(folder, 3);
  EXPECT_EQ(broken.exitCode, 3);
  EXPECT_THAT(broken.said, HasSubstr("a.cpp:3:1: error: expected ;"));
  EXPECT_THAT(broken.said, Not(HasSubstr("[1/2]")));
  EXPECT_THAT(broken.said, HasSubstr("build.log"));
}

}  // namespace
