/*
 * Parses the whole text first and gives up with every parse fault joined into one message, so no
 * command runs from a script with a bad line. Otherwise the steps run in order on one shared
 * context, and the first exception ends the run as an outcome with its exit code. Running from a
 * file only adds the reading and its own refusals. The runner keeps references to all it is given,
 * which must outlive it.
 */
#include "app/script/script_runner.h"

#include "app/script/script_error.h"
#include "app/script/script_parser.h"

#include "engine/core/content_limits.h"

#include <fstream>
#include <sstream>

namespace app {

ScriptRunner::ScriptRunner(engine::Runtime& runtime, const ScriptLanguage& language, const engine::LogRecorder& log,
                           std::ostream& out)
    : runtime_(runtime), language_(language), log_(log), out_(out) {}

ScriptOutcome ScriptRunner::run(std::string_view text, const std::string& fileName) {
  ParsedScript script = parseScript(text, language_);
  if (!script.errors.empty()) {
    std::string message;
    for (const auto& error : script.errors) {
      message += fmt::format("{}{}:{}: {}", message.empty() ? "" : "\n", fileName, error.lineNumber, error.message);
    }
    return {kBadScript, message};
  }
  ScriptContext context{runtime_, language_, log_, out_, fileName, 0};
  for (const ScriptStep& step : script.steps) {
    // Set before the command runs, so that both its own output and a fault caught below name this
    // line.
    context.lineNumber = step.lineNumber;
    try {
      step.command->run(context, step.arguments);
    } catch (const ScriptError& error) {
      return {error.exitCode(), context.where() + ": " + error.what()};
    } catch (const std::exception& error) {
      // A command that meets a fault it did not expect: still the script's line to blame.
      return {kBadScript, context.where() + ": " + error.what()};
    }
  }
  return {kScriptPassed, ""};
}

ScriptOutcome ScriptRunner::runFile(const std::filesystem::path& path) {
  std::error_code error;
  // Tested before opening, because on some platforms a directory opens as a stream without an
  // error and would read as an empty script.
  if (std::filesystem::is_directory(path, error)) {
    return {kBadScript, fmt::format("{}: is a directory, not a script file", path.string())};
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return {kBadScript, fmt::format("{}: cannot read the script file", path.string())};
  // The limit is tested before the text is read into memory. A file whose size cannot be told goes
  // on to be read.
  if (auto size = std::filesystem::file_size(path, error); !error && size > engine::kMaxContentFileBytes) {
    return {kBadScript,
            fmt::format("{}: the script is larger than {} bytes", path.string(), engine::kMaxContentFileBytes)};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return run(text.str(), path.string());
}

}  // namespace app
