/*
 * Cuts the text into lines, matches each line's first word to a command, and checks the argument
 * count before the command's own check runs. A fault is recorded with its line number and parsing
 * goes on, so one pass reports every bad line. The steps point into the command table of
 * `language`, which must therefore outlive the parsed script.
 */
#include "app/script/script_parser.h"

#include "app/script/script_error.h"

#include <algorithm>

namespace app {
namespace {

std::string describeCount(std::size_t min, std::size_t max) {
  if (max == kAnyNumber) return fmt::format("at least {}", min);
  if (min == max) return fmt::format("{}", min);
  return fmt::format("{} to {}", min, max);
}

ScriptStep parseLine(const std::string_view line, int lineNumber, const ScriptLanguage& language) {
  ScriptWords words = splitWords(line);
  // A step whose command stays null stands for a line without words; parseScript drops it.
  ScriptStep step{lineNumber, nullptr, {}};
  if (words.empty()) return step;
  const ScriptWord& name = words.front();
  step.command = name.quoted ? nullptr : language.commands.find(name.text);
  if (step.command == nullptr) {
    badScript("unknown command \"{}\" (commands are {})", name.text, language.commands.names());
  }
  step.arguments.assign(words.begin() + 1, words.end());
  const ScriptCommand& command = *step.command;
  std::size_t count = step.arguments.size();
  // kAnyNumber is the largest size_t, so the upper test cannot fail for a command without a limit.
  if (count < command.minArguments || count > command.maxArguments) {
    badScript("{} takes {} argument(s), got {}: write {} {}", command.name,
              describeCount(command.minArguments, command.maxArguments), count, command.name, command.shape);
  }
  if (command.check) command.check(step.arguments, language);
  return step;
}

}  // namespace

ParsedScript parseScript(std::string_view text, const ScriptLanguage& language) {
  ParsedScript script;
  int lineNumber = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    try {
      ScriptStep step = parseLine(line, lineNumber, language);
      if (step.command != nullptr) script.steps.push_back(std::move(step));
    } catch (const ScriptError& error) {
      script.errors.push_back({lineNumber, error.what()});
    } catch (const std::exception& error) {
      // A check that meets something it did not foresee still blames this line.
      script.errors.push_back({lineNumber, error.what()});
    }
  }
  return script;
}

}  // namespace app
