#pragma once
// Runs the real executable as CI and QA do: a command line, a script file, the exit code and
// what it wrote to each stream.

#include "app/launch/scratch_directory.h"

#include <filesystem>
#include <string>

namespace app_tests {

struct GameRun {
  int exitCode = -1;
  std::string out, err;
};

class GameBinary {
 public:
  /// Writes `text` to `name` in the scratch folder; returns its path.
  std::filesystem::path write(const std::string& name, const std::string& text) const;
  /// Runs the game with `arguments` (shell words, already quoted); `environment` goes first
  /// ("RAMPAGE_CONTENT_DIR=..."). `logIntoOutput` sends standard error into the output, as a
  /// pipe to tee or a CI log sees them.
  GameRun launch(const std::string& arguments, const std::string& environment = "", bool logIntoOutput = false) const;
  /// Runs the script `text`, written as `name`, headless.
  GameRun runScript(const std::string& name, const std::string& text, const std::string& more = "",
                    const std::string& environment = "") const;

  static std::string quoted(const std::string& text);
  static std::string read(const std::filesystem::path& path);
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  app::ScratchDirectory folder_;
};

}  // namespace app_tests
