#pragma once
// One run of the game as the command line asks: finds the content and the data directory,
// opens the log file and the progress store, loads the first scene, runs a script when one
// is given, then the frames asked for: in the window, or headless with --headless, a script or a
// screenshot.

#include "app/launch/command_line.h"
#include "app/script/script_language.h"

#include <filesystem>
#include <ostream>

namespace app {

/// Frames a run without a script and without --frames lasts (10 s at 60 frames a second),
/// unless the game asks to quit first.
inline constexpr long long kDefaultFrames = 600;

/// Runs the game; the process's exit code (0, 1 for a failed expect, 2 for bad input).
/// Script print and dump go to `out`, script faults and launch errors to `err`. For main()
/// only: the process is to exit once it returns, so the last scene's memory is left to the
/// system (Runtime::endBeforeExit).
int runGame(const LaunchOptions& options, const ScriptLanguage& language, const std::filesystem::path& executableDir,
            std::ostream& out, std::ostream& err);

}  // namespace app
