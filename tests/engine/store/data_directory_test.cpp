/*
 * Checks how the data directory is chosen from the command line and the environment, and how it is
 * created. Each test first builds an EnvironmentForTest, which fixes all three variables, so the
 * result doesn't depend on the machine running it. chooseDataDirectory is tested for the path it
 * picks, resolveDataDirectory for making that path exist or failing with an error that names it.
 */
#include "engine/store/data_directory.h"
#include "tests/engine/store/temp_directory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>

namespace {

using testing_support::TempDirectory;

// Position matters: index i here goes with index i of the values passed in and of the saved ones.
constexpr std::array<const char*, 3> kVariables = {"RAMPAGE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets the variables the data directory depends on (null unsets one) and puts the old
// values back when it goes.
class EnvironmentForTest {
 public:
  explicit EnvironmentForTest(const std::array<const char*, 3>& values) {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      const char* old = std::getenv(kVariables[i]);
      // The old value is copied into a string before set runs, since setenv may invalidate the
      // pointer from getenv. An empty optional records "unset", which stays distinct from a
      // variable set to "".
      saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
      set(kVariables[i], values[i]);
    }
  }
  ~EnvironmentForTest() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }

 private:
  static void set(const char* name, const char* value) {
    if (value) {
      // The 1 makes setenv replace a value that already exists.
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  std::array<std::optional<std::string>, 3> saved_;
};

struct ResolutionCase {
  const char* name;
  const char* override;
  std::array<const char*, 3> environment;  // RAMPAGE_DATA_DIR, XDG_DATA_HOME, HOME
  const char* expected;
};

// An override or RAMPAGE_DATA_DIR is used as the directory itself, while the other two get a
// suffix: "/xdg" becomes "/xdg/dinorampage", and "/home/p" becomes
// "/home/p/.local/share/dinorampage".
const ResolutionCase kCases[] = {
    {"command line wins", "/cmd/data", {"/own", "/xdg", "/home/p"}, "/cmd/data"},
    {"own variable before XDG", "", {"/own", "/xdg", "/home/p"}, "/own"},
    {"XDG data home", "", {nullptr, "/xdg", "/home/p"}, "/xdg/dinorampage"},
    {"empty own variable counts as unset", "", {"", "/xdg", "/home/p"}, "/xdg/dinorampage"},
    {"relative XDG data home is ignored", "", {nullptr, "rel/xdg", "/home/p"}, "/home/p/.local/share/dinorampage"},
    {"home alone", "", {nullptr, nullptr, "/home/p"}, "/home/p/.local/share/dinorampage"},
    {"trailing separator dropped", "/cmd/data/", {nullptr, nullptr, nullptr}, "/cmd/data"},
};

TEST(DataDirectory, ChoosesByCommandLineThenVariablesThenHome) {
  for (const ResolutionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Destroyed at the end of each round, so one case's variables are gone before the next is set
    // up.
    EnvironmentForTest environment(c.environment);
    EXPECT_EQ(engine::chooseDataDirectory(c.override), std::filesystem::path(c.expected));
  }
}

TEST(DataDirectory, RelativeOverrideIsMadeAbsolute) {
  EnvironmentForTest environment({nullptr, nullptr, "/home/p"});
  EXPECT_EQ(engine::chooseDataDirectory("saves"), std::filesystem::current_path() / "saves");
}

TEST(DataDirectory, NothingToGoOnIsAClearError) {
  EnvironmentForTest environment({nullptr, nullptr, nullptr});
  try {
    engine::chooseDataDirectory("");
    FAIL() << "expected an error";
  } catch (const engine::DataDirectoryError& error) {
    EXPECT_NE(std::string(error.what()).find("RAMPAGE_DATA_DIR"), std::string::npos) << error.what();
  }
}

TEST(DataDirectory, ResolvingCreatesTheDirectoryWithItsParents) {
  TempDirectory temp;
  // The temporary path behind c_str() lives until this statement ends, which is long enough
  // because setenv copies the string.
  EnvironmentForTest environment({nullptr, (temp / "share").c_str(), "/home/p"});
  std::filesystem::path resolved = engine::resolveDataDirectory("");
  EXPECT_EQ(resolved, temp / "share" / "dinorampage");
  EXPECT_TRUE(std::filesystem::is_directory(resolved));
  EXPECT_EQ(engine::resolveDataDirectory(""), resolved);  // an existing directory is fine
}

TEST(DataDirectory, UncreatableDirectoryIsAnErrorNamingIt) {
  TempDirectory temp;
  testing_support::writeFile(temp / "file", "");
  // Two ways to fail: a regular file stands where the directory should be, or it stands in place
  // of the parent.
  for (const std::filesystem::path& bad : {temp / "file", temp / "file" / "data"}) {
    SCOPED_TRACE(bad);
    try {
      engine::resolveDataDirectory(bad);
      FAIL() << "expected an error";
    } catch (const engine::DataDirectoryError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
    }
  }
}

}  // namespace
