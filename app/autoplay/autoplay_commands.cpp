/*
 * The script command and the command-line run both end in the same playLevel call, which picks the
 * right bot for the scene. The command drops the outcome, so a script has to check the game's
 * state itself, while runAutoplay turns it into an exit code.
 */
#include "app/autoplay/autoplay_commands.h"

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/challenge_plans.h"
#include "app/script/argument_checks.h"
#include "app/script/script_error.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

namespace app {
namespace {

// Game seconds the bot is given beyond the level's own time limit, for the completion's
// 3 s delay and a margin.
constexpr double kPastTheLimitSeconds = 10.0;
constexpr double kMostSeconds = 100'000.0;

double defaultSeconds() {
  return game::levelTimeLimit(GameConstants::activeMode, GameConstants::activeLevel) + kPastTheLimitSeconds;
}

void checkAutoplay(const ScriptWords& arguments, const ScriptLanguage&) {
  if (!arguments.empty() && requireSeconds(arguments[0], "autoplay") > kMostSeconds) {
    badScript("autoplay: at most {} seconds at once", kMostSeconds);
  }
}

void runAutoplayCommand(ScriptContext& script, const ScriptWords& arguments) {
  // Without an argument the limit is worked out as the command runs, from the mode and level
  // active at that moment.
  double seconds = arguments.empty() ? defaultSeconds() : requireSeconds(arguments[0], "autoplay");
  autoplay::playLevel(script.runtime, script.out, seconds, script.runtime.options().fixedFrameTime);
}

}  // namespace

void addAutoplayCommands(ScriptCommands& commands) {
  commands.add({"autoplay", "[SECONDS]", 0, 1, checkAutoplay, runAutoplayCommand});
}

int runAutoplay(engine::Runtime& runtime, std::ostream& out) {
  bool playable = runtime.scene().name() == "GamePlay" || autoplay::isChallengeScene(runtime.scene());
  // A gameplay or challenge scene already up is played as it stands; a failed load returns 1
  // before any bot starts.
  if (!playable && !runtime.loadScene("GamePlay")) return 1;
  autoplay::Outcome outcome = autoplay::playLevel(runtime, out, defaultSeconds(), runtime.options().fixedFrameTime);
  return outcome == autoplay::Outcome::Completed ? 0 : 1;
}

}  // namespace app
