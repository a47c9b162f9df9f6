#pragma once
// A script line as words. Spaces separate words; "double quotes" make one word of text with
// spaces in it (\" and \\ inside quotes stand for " and \); a # outside quotes starts a
// comment that runs to the end of the line.

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptWord {
  std::string text;
  bool quoted = false;  ///< written in quotes: always text, never a number, flag or name
};

using ScriptWords = std::vector<ScriptWord>;

/// The words of one line; throws ScriptError (bad script) for a quote left open.
ScriptWords splitWords(std::string_view line);

/// The words as written, for messages: quoted words in quotes again.
std::string joinWords(const ScriptWords& words);

}  // namespace app
