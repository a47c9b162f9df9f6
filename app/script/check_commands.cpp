// expect QUERY OP VALUE · print QUERY · dump [OBJECT]
#include "app/script/object_lookup.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

#include "engine/core/printable_text.h"
#include "engine/core/scene_dump.h"

namespace app {
namespace {

// One expect line taken apart. The comparison's spelling is kept beside its parsed form for the
// failure message.
struct Expectation {
  ScriptWords query;
  Comparison comparison;
  std::string comparisonWord;
  ScriptWord value;
};

// The comparison is the first bare comparison word after the query's first word, so
// `expect text /HUD/carScore == "1 / 3"` splits as query, ==, value.
Expectation splitExpectation(const ScriptWords& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    // A quoted word is passed over, so a query argument that reads == can be given in quotes.
    auto comparison = arguments[i].quoted ? std::nullopt : comparisonFromWord(arguments[i].text);
    if (!comparison) continue;
    // Exactly one word must follow. In `text /HUD/carScore == "1 / 3"` the comparison is at 2 of 4
    // words, and 2 + 2 fits; without the quotes there are 6 words and the line is refused.
    if (i + 2 != arguments.size())
      badScript("expect takes one value after {} (quote a text with spaces)", arguments[i].text);
    return {ScriptWords(arguments.begin(), arguments.begin() + static_cast<long>(i)), *comparison, arguments[i].text,
            arguments[i + 1]};
  }
  badScript("expect needs a comparison: ==, !=, <, <=, >, >= or contains");
}

// `absent`, bare, is the missing value: `expect store.rateUs == absent`.
Json expectedValue(const ScriptWord& word) {
  if (!word.quoted && word.text == "absent") return nullptr;
  return scalarFromWord(word);
}

// Needs no scene: it splits the line and checks the shape of the query without evaluating it.
void checkExpect(const ScriptWords& arguments, const ScriptLanguage& language) {
  language.queries.check(splitExpectation(arguments).query);
}

void expect(ScriptContext& script, const ScriptWords& arguments) {
  Expectation e = splitExpectation(arguments);
  Json actual = script.language.queries.evaluate(script, e.query);
  Json expected = expectedValue(e.value);
  if (!holds(actual, e.comparison, expected)) {
    expectationFailed("expected {} {} {}, got {}", joinWords(e.query), e.comparisonWord, showValue(expected),
                      showValue(actual));
  }
}

// Evaluates as expect does, so it shows the value that an expect on the same query would compare
// at this point.
void print(ScriptContext& script, const ScriptWords& arguments) {
  Json value = script.language.queries.evaluate(script, arguments);
  script.out << engine::printableText(script.where() + ": " + joinWords(arguments) + " = " + showValue(value)) << '\n';
}

void dump(ScriptContext& script, const ScriptWords& arguments) {
  // The argument may also be a component or a field chain, since findScriptObject accepts those
  // forms too.
  const engine::SceneObject* root = arguments.empty() ? nullptr : &findScriptObject(script.scene(), arguments[0].text);
  script.out << engine::dumpScene(script.scene(), root);
}

}  // namespace

void addCheckCommands(ScriptCommands& commands) {
  commands.add({"expect", "QUERY OP VALUE", 3, kAnyNumber, checkExpect, expect});
  commands.add({"print", "QUERY", 1, 2,
                [](const ScriptWords& arguments, const ScriptLanguage& language) { language.queries.check(arguments); },
                print});
  // No check is given, because the object can be looked up only in a loaded scene.
  commands.add({"dump", "[OBJECT]", 0, 1, nullptr, dump});
}

}  // namespace app
