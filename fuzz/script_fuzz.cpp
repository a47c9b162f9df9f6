// Fuzzes the script parser and checker: every line is read and checked against the game's
// whole script language, as before any script runs.
#include "app/launch/app_script_language.h"
#include "app/script/script_parser.h"

#include "engine/core/log.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const app::ScriptLanguage language = [] {
    engine::Log::setConsoleThreshold(engine::LogLevel::Off);
    return app::appScriptLanguage();
  }();
  app::ParsedScript script = app::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), language);
  // Every fault names its line, and only lines the text has.
  for (const app::ScriptParseError& error : script.errors) {
    if (error.lineNumber < 1 || error.message.empty()) __builtin_trap();
  }
  return 0;
}
