// load SCENE · wait SECONDS · frames N
#include "app/script/argument_checks.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

#include <cmath>

namespace app {
namespace {

// A null source and a source without scenes both read "none", so the message never ends in an
// empty list.
std::string sceneNames(engine::SceneSource* source) {
  std::string names;
  if (source != nullptr) {
    for (const std::string& name : source->sceneNames()) names += (names.empty() ? "" : ", ") + name;
  }
  return names.empty() ? "none" : names;
}

void loadScene(ScriptContext& script, const ScriptWords& arguments) {
  const std::string& name = arguments[0].text;
  engine::SceneSource* source = script.runtime.sceneSource();
  if (source == nullptr) badScript("no scene named \"{}\" (scenes: none)", name);
  // badScript does not return, so `source` is not null from here on.
  if (!source->has(name)) badScript("{} (scenes: {})", source->whyNotFound(name), sceneNames(source));
  if (!script.runtime.loadScene(name)) badScript("scene \"{}\" did not load (the log says why)", name);
}

// Waits count frames, not game time: under time scale 0 a wait still moves the frames on,
// so a paused game can be resumed by a later line.
void waitSeconds(ScriptContext& script, const ScriptWords& arguments) {
  double seconds = requireSeconds(arguments[0], "wait");
  double frameTime = script.runtime.options().fixedFrameTime;
  // A part of a frame counts as a whole one: 2.5 frames' worth of seconds runs 3. The small
  // subtraction absorbs rounding in the division, so a quotient of 120.0000001 runs 120 frames and
  // not 121. A wait of 0 gives the ceiling of -0.000001, which is 0 frames.
  auto frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-6));
  script.runtime.runFrames(frames);
}

void runFrames(ScriptContext& script, const ScriptWords& arguments) {
  script.runtime.runFrames(static_cast<int>(requireCount(arguments[0], "frames")));
}

}  // namespace

void addSceneCommands(ScriptCommands& commands) {
  // There is no check before the run, so a wrong scene name is found only when its line is
  // reached, after earlier lines have acted.
  commands.add({"load", "SCENE", 1, 1, nullptr, loadScene});
  commands.add({"wait", "SECONDS", 1, 1,
                [](const ScriptWords& arguments, const ScriptLanguage&) {
                  // The limit bounds the frame count that waitSeconds casts to int: at a frame
                  // time of 1/60 second it comes to 6,000,000 frames.
                  if (requireSeconds(arguments[0], "wait") > 100'000) badScript("wait: at most 100000 seconds at once");
                },
                waitSeconds});
  commands.add({"frames", "N", 1, 1,
                [](const ScriptWords& arguments, const ScriptLanguage&) {
                  // Keeps the count well inside the int that runFrames casts it to.
                  if (requireCount(arguments[0], "frames") > 10'000'000) badScript("frames: at most 10000000 at once");
                },
                runFrames});
}

}  // namespace app
