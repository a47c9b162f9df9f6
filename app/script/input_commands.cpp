// key NAME press|release|tap · axis NAME VALUE · pointer press|release|tap
#include "app/script/argument_checks.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

#include "engine/input/input.h"

namespace app {
namespace {

// Works from the words alone, without a runtime. key() relies on it and tests neither the name nor
// the action again.
void checkKey(const ScriptWords& arguments, const ScriptLanguage&) {
  if (!engine::keyIndex(arguments[0].text)) {
    badScript("no key named \"{}\" (keys are {})", arguments[0].text, engine::keyNamesSummary());
  }
  requireChoice(arguments[1], "press|release|tap", "key's action");
}

void key(ScriptContext& script, const ScriptWords& arguments) {
  using Feed = void (engine::Input::*)(std::string_view);
  // These words must match the choices in checkKey: one added only there would pass the check and
  // then do nothing here.
  static const std::pair<std::string_view, Feed> actions[] = {
      {"press", &engine::Input::press}, {"release", &engine::Input::release}, {"tap", &engine::Input::tap}};
  auto& input = script.runtime.service<engine::Input>();
  for (const auto& [action, feed] : actions) {
    if (arguments[1].text == action) (input.*feed)(arguments[0].text);
  }
}

void checkAxis(const ScriptWords& arguments, const ScriptLanguage&) {
  if (!engine::axisIndex(arguments[0].text)) {
    badScript("no axis named \"{}\" (axes are \"Mouse X\", \"Mouse Y\", \"Mouse ScrollWheel\")", arguments[0].text);
  }
  // The number is dropped; the call is made for its refusal of a word such as fast or a quoted
  // "1".
  requireNumber(arguments[1], "axis value");
}

// Parses the number a second time, because a check hands no value on to the command.
void axis(ScriptContext& script, const ScriptWords& arguments) {
  script.runtime.service<engine::Input>().setAxis(arguments[0].text, requireNumber(arguments[1], "axis value"));
}

// The primary pointer button (the left mouse button, a first touch), where the pointer is:
// what a drag needs with `axis`.
void checkPointer(const ScriptWords& arguments, const ScriptLanguage&) {
  requireChoice(arguments[0], "press|release|tap", "pointer's action");
}

void pointer(ScriptContext& script, const ScriptWords& arguments) {
  using Feed = void (engine::Input::*)(glm::vec2);
  // The same dispatch as in key(), with a table of its own because these functions take a
  // position, not a name. Its words must match the choices in checkPointer.
  static const std::pair<std::string_view, Feed> actions[] = {{"press", &engine::Input::pressPointer},
                                                              {"release", &engine::Input::releasePointer},
                                                              {"tap", &engine::Input::tapPointer}};
  auto& input = script.runtime.service<engine::Input>();
  for (const auto& [action, feed] : actions) {
    if (arguments[0].text == action) (input.*feed)(input.pointerPosition());
  }
}

}  // namespace

// The two numbers are the fewest and the most argument words. The checks and commands index their
// arguments without testing the size, so a change to a count must be matched there.
void addInputCommands(ScriptCommands& commands) {
  commands.add({"key", "NAME press|release|tap", 2, 2, checkKey, key});
  commands.add({"axis", "NAME VALUE", 2, 2, checkAxis, axis});
  commands.add({"pointer", "press|release|tap", 1, 1, checkPointer, pointer});
}

}  // namespace app
