#pragma once
// Runs a script against the running game: the whole script is read and checked first, then
// each line runs between frames, in order. The run stops at the first `expect` that does not
// hold (exit code 1) or the first line that names something that does not exist (2).

#include "app/script/script_language.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace app {

struct ScriptOutcome {
  int exitCode = 0;     ///< 0 passed, 1 an expectation failed, 2 a bad script
  std::string message;  ///< "FILE:LINE: why", one line per fault; empty when it passed
};

class ScriptRunner {
 public:
  /// `log` keeps what the game said, for the `log` query; `out` receives print and dump.
  ScriptRunner(engine::Runtime& runtime, const ScriptLanguage& language, const engine::LogRecorder& log,
               std::ostream& out);

  /// Runs script `text`; `fileName` names it in messages.
  ScriptOutcome run(std::string_view text, const std::string& fileName);
  /// Reads and runs the script file at `path`.
  ScriptOutcome runFile(const std::filesystem::path& path);

 private:
  engine::Runtime& runtime_;
  const ScriptLanguage& language_;
  const engine::LogRecorder& log_;
  std::ostream& out_;
};

}  // namespace app
