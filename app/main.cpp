// dinorampage: the game, in a window or headless. See docs/automation.md for --script.
#include "app/launch/app_script_language.h"
#include "app/launch/command_line.h"
#include "app/launch/content_directory.h"
#include "app/launch/game_session.h"

#include "engine/core/printable_text.h"

#include <iostream>

int main(int argc, char** argv) {
  // The bot's lines and a script's prints go out as they are written, even into a pipe (tee, a
  // CI log), in step with the log on standard error.
  std::cout << std::unitbuf;
  app::CommandLine line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::cerr << "dinorampage: " << engine::printableText(line.error) << '\n' << app::kUsage << '\n';
    return app::kBadInput;
  }
  if (line.options.help) {
    std::cout << app::helpText();
    return 0;
  }
  return app::runGame(line.options, app::appScriptLanguage(), app::executableDirectory(argv[0]), std::cout, std::cerr);
}
