#pragma once
// Reads a whole script before any of it runs: one command per line, blank lines and
// # comments skipped, every command known and its arguments of the right shape.

#include "app/script/script_language.h"

#include <string_view>
#include <vector>

namespace app {

struct ScriptStep {
  int lineNumber = 0;
  const ScriptCommand* command = nullptr;
  ScriptWords arguments;
};

/// Where a script went wrong, for the runner's "FILE:LINE: why".
struct ScriptParseError {
  int lineNumber = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::vector<ScriptParseError> errors;  ///< every bad line, in order; empty for a good script
};

/// Splits `text` into steps against the commands of `language`.
ParsedScript parseScript(std::string_view text, const ScriptLanguage& language);

}  // namespace app
