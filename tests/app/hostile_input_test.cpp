// Files and script lines written to break the game, each run through the real executable:
// every one must end with the game's own exit code and a message that says where the fault
// is, never a crash, a hang, a sanitizer report or a library's own words, and nothing the
// game prints may carry a control character to the terminal.

#include "tests/app/game_binary.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace {

using app_tests::GameRun;
using testing::HasSubstr;
using testing::Not;

using Files = std::map<std::string, std::string>;

// The same JSON value wrapped in `levels` arrays: [[[...1...]]].
std::string nestedArrays(int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

// An object tree `levels` deep in one file, each object the only child of the one above.
std::string nestedObjects(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
  text += R"({"name": "leaf"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

// Prefab `first` places ten of the next, which places ten of the next, `depth` times.
Files prefabsOfTen(const std::string& stem, int depth) {
  Files files;
  for (int level = 0; level < depth; ++level) {
    std::string children;
    for (int i = 0; i < 10 && level + 1 < depth; ++i) {
      children += std::string(i ? ", " : "") + R"({"prefab": ")" + stem + std::to_string(level + 1) + R"("})";
    }
    files["prefabs/" + stem + std::to_string(level) + ".json"] = R"({"name": "p", "children": [)" + children + "]}";
  }
  return files;
}

Files scene(const std::string& name, const std::string& objects, Files more = {}) {
  more["scenes/" + name + ".json"] = R"({"objects": [)" + objects + "]}";
  return more;
}

// One object with one component and its fields.
std::string withComponent(const std::string& type, const std::string& fields) {
  return R"({"name": "A", "components": [{"type": ")" + type + R"(", "fields": {)" + fields + "}}]}";
}

std::string manyInstances(const std::string& prefab, int count) {
  std::string objects;
  for (int i = 0; i < count; ++i) objects += std::string(i ? ", " : "") + R"({"prefab": ")" + prefab + R"("})";
  return objects;
}

struct HostileCase {
  std::string name;
  std::function<Files()> content;  ///< a content folder of its own; none for the game's own content
  std::string script;
  std::string arguments;  ///< before --script, or in place of it when the script is empty
  int exitCode;
  std::vector<std::string> said;  ///< in what the game wrote, standard error and output together
};

const std::string kPressEachOther = R"({"name": "A", "components": [{"type": "Button", "fields": {"onClick": [
  {"target": "/B", "component": "Button", "operation": "press"}]}}]},
{"name": "B", "components": [{"type": "Button", "fields": {"onClick": [
  {"target": "/A", "component": "Button", "operation": "press"}]}}]},
{"name": "Self", "components": [{"type": "Button", "fields": {"onClick": [
  {"target": "/Self", "component": "Button", "operation": "press"}]}}]})";

const std::vector<HostileCase> kCases = {
    // Bytes that are not UTF-8, in every place a script can put them.
    {"NonUtf8OperationArgument",
     nullptr,
     "call Timer startTimer \xff\n",
     "",
     2,
     {"bad.script:1: Timer.startTimer(float): argument 1: expected a number, got a text"}},
    {"NonUtf8StateValue",
     nullptr,
     "state activeLevel \xff\n",
     "",
     2,
     {"bad.script:1:", "expected an integer, got a text"}},
    {"NonUtf8Expectation",
     nullptr,
     "load Demo\nexpect scene == \"\xff\"\n",
     "",
     1,
     {"bad.script:2: expected scene == \""}},
    {"NonUtf8TextDumped",
     nullptr,
     "load Demo\ncall Text@/HUD/Countdown setText \"\xff\"\ndump /HUD/Countdown\n",
     "",
     0,
     {"Text  text=\""}},
    {"NonUtf8InAFile",
     [] { return scene("Bad", "{\"name\": \"\xff\"}"); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: syntax error", "ill-formed UTF-8", "(line 1, column"}},

    // Nesting and size: each stops at its limit with a message, quickly.
    {"DeepValueInAVectorField",
     [] { return scene("Bad", withComponent("ParticleEmitter", "\"color\": " + nestedArrays(3000))); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: values are nested deeper than 256 levels (line 1)"}},
    {"HundredThousandLevels",
     [] { return scene("Bad", R"({"name": "A", "position": )" + nestedArrays(100000) + "}"); },
     "load Bad\n",
     "",
     2,
     {"values are nested deeper than 256 levels"}},
    {"TextTooLong",
     [] { return scene("Bad", R"({"name": ")" + std::string(70000, 'a') + R"("})"); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: a text is longer than 65536 bytes (line 1)"}},
    {"FileTooLarge",
     [] { return scene("Bad", R"({"name": "A"})" + std::string(17 << 20, ' ')); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: the file is larger than 16777216 bytes"}},
    {"ObjectsNestedTooDeep",
     [] { return scene("Bad", nestedObjects(70)); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: object /n/n/n", "objects are nested deeper than 64 levels (line 1)"}},
    {"PrefabsThatMultiply",
     [] { return scene("Bad", R"({"prefab": "ten0"})", prefabsOfTen("ten", 10)); },
     "load Bad\n",
     "",
     2,
     {"content/prefabs/ten", "prefab \"ten0\" expands to more than 10000 objects"}},
    {"TooManyObjects",
     [] { return scene("Bad", manyInstances("ten0", 46), prefabsOfTen("ten", 4)); },
     "load Bad\n",
     "",
     2,
     {"content/prefabs/ten", "the scene has more than 50000 objects"}},
    {"TooManyParticles",
     [] { return scene("Bad", withComponent("ParticleEmitter", R"("maxParticles": 2147483647)")); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: object /A, component ParticleEmitter, field \"maxParticles\": 2147483647 is out of "
      "range (0 to 10000) (line 1)"}},
    {"HugeBurst",
     [] { return scene("Fire", withComponent("ParticleEmitter", R"("playOnStart": true)")); },
     "load Fire\ncall ParticleEmitter burst 2147483647\nwait 0.5\n",
     "",
     0,
     {}},

    // Numbers: out of a field's range is an error, never a wrap, an infinity or undefined.
    {"EmissionRateBeyondAnyInt",
     [] { return scene("Fire", withComponent("ParticleEmitter", R"("emissionRate": 1e30, "playOnStart": true)")); },
     "load Fire\nwait 0.5\n",
     "",
     0,
     {}},
    {"IntegerPastSixtyFourBits",
     [] { return scene("Bad", withComponent("Text", R"("fontSize": 18446744073709551615)")); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: object /A, component Text, field \"fontSize\": 18446744073709551615 is out of range "
      "for an integer"}},
    {"FloatPastAFloat",
     [] { return scene("Bad", withComponent("ParticleEmitter", R"("lifetime": 1e39)")); },
     "load Bad\n",
     "",
     2,
     {"field \"lifetime\": 1e+39 is out of range for a number"}},
    {"VectorPastAFloat",
     [] { return scene("Bad", R"({"name": "A", "position": [0, 1e39, 0]})"); },
     "load Bad\n",
     "",
     2,
     {"object /A, field \"position\": 1e+39 is out of range for a number"}},
    {"NumberPastADouble",
     [] { return scene("Bad", R"({"name": "A", "position": [0, 1e400, 0]})"); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: the number 1e400 is too large (line 1)"}},
    {"DuplicateKey",
     [] { return scene("Bad", "{\"name\": \"A\",\n \"name\": \"B\"}"); },
     "load Bad\n",
     "",
     2,
     {"content/scenes/Bad.json: key \"name\" is given twice in one object (line 2)"}},
    {"LastLevelPlusOne",
     nullptr,
     "load GamePlay\nstate activeLevel 2147483647\ncall GamePlayManager LevelComplete\nexpect state.activeLevel == "
     "2147483647\n",
     "",
     0,
     {}},
    {"CountdownOfAges",
     nullptr,
     "load GamePlay\ncall Timer startTimer 1e30\nwait 0.1\nprint Timer.text.text\n",
     "",
     0,
     {"a countdown runs at most 360000 seconds, got 1e+30 (scene GamePlay, object"}},

    // Buttons that press themselves: the second press is a logged fault, the frame goes on.
    {"ButtonsPressingEachOther",
     [] { return scene("Loop", kPressEachOther); },
     "load Loop\nclick A\nclick Self\n",
     "",
     0,
     {"/A is pressed again by its own onClick (directly or through other buttons) (scene Loop, object /B",
      "/Self is pressed again by its own onClick"}},

    // Messages: escapes shown, not obeyed; names as they are; ambiguity said.
    {"EscapeCodeInACommand", nullptr, "\x1b[2Jwipe\n", "", 2, {"bad.script:1: unknown command \"\\x1b[2Jwipe\""}},
    {"EscapeCodeInASceneName", nullptr, "load \x1b[31mRed\n", "", 2, {"no scene named \"\\x1b[31mRed\""}},
    {"EscapeCodeInAnObjectName",
     [] { return scene("Bad", R"({"name": "\u001b[31mRed", "colour": 1})"); },
     "load Bad\n",
     "",
     2,
     {"object /\\x1b[31mRed: unknown key \"colour\""}},
    {"SceneNamedInAnotherCase", nullptr, "", "--headless --scene demo --frames 1", 0, {"scene \"Demo\" loaded"}},
    {"ScenesDifferingOnlyInCase",
     [] {
       Files files = scene("Twin", "");
       files["scenes/twin.json"] = R"({"objects": []})";
       return files;
     },
     "load TWIN\n",
     "",
     2,
     {"scene name \"TWIN\" is ambiguous: the scene files \"Twin\", \"twin\" differ only in case"}},
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

bool hasControlCharacters(const std::string& text) {
  for (char byte : text) {
    auto c = static_cast<unsigned char>(byte);
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return true;
  }
  return false;
}

class HostileInput : public testing::TestWithParam<HostileCase>, protected app_tests::GameBinary {};

TEST_P(HostileInput, EndsWithTheGamesOwnCodeAndAMessageThatSaysWhere) {
  const HostileCase& c = GetParam();
  std::string environment;
  if (c.content) {
    for (const auto& [path, text] : c.content()) write("content/" + path, text);
    environment = "RAMPAGE_CONTENT_DIR=" + quoted((folder() / "content").string());
  }
  std::string data = " --data-dir " + quoted((folder() / "data").string());
  GameRun run = c.script.empty() ? launch(c.arguments + data, environment)
                                 : runScript("bad.script", c.script, c.arguments + data, environment);
  std::string said = run.err + run.out;
  EXPECT_EQ(run.exitCode, c.exitCode) << said;
  for (const std::string& fragment : c.said) EXPECT_THAT(said, HasSubstr(fragment));
  EXPECT_FALSE(hasControlCharacters(said)) << said;
  EXPECT_THAT(said, Not(HasSubstr("json.exception")));
  EXPECT_THAT(said, Not(HasSubstr("-9223372036854775808")));
}

INSTANTIATE_TEST_SUITE_P(EveryCase, HostileInput, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
