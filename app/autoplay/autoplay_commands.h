#pragma once
// The bot as the app offers it:
//   - the script command `autoplay [SECONDS]`: the bot plays the current level until it
//     ends, or for SECONDS of game time (by default the level's time limit and 10 s more),
//     printing its lines where the script prints; later lines check the result, e.g.
//     `expect state.isLevelComplete == true`;
//   - runAutoplay for the command line's --autoplay.

#include "app/script/script_language.h"
#include "engine/core/runtime.h"

#include <ostream>

namespace app {

void addAutoplayCommands(ScriptCommands& commands);

/// Plays the current level (loading "GamePlay" first when another scene is up) to its end;
/// the process's exit code: 0 when the level was completed, 1 otherwise.
int runAutoplay(engine::Runtime& runtime, std::ostream& out);

}  // namespace app
