// dinorampage: the game, in a window or headless. See docs/automation.md for --script.
#include "app/launch/app_script_language.h"
#include "app/launch/command_line.h"
#include "app/launch/content_directory.h"
#include "app/launch/game_session.h"

#include "engine/core/printable_text.h"

#include <malloc.h>

#include <iostream>

int main(int argc, char** argv) {
  // Loading a level builds a plan of a few megabytes and frees it once the scene stands. By
  // default the allocator gives big blocks their own mappings and hands freed memory back to
  // the system, so every growth of a big list and every reuse after a free touches fresh pages
  // (a page fault each, some 300 of them in a launch). Keeping it all on the heap costs no
  // more memory at the peak and about a millisecond less to reach a loaded level.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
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
