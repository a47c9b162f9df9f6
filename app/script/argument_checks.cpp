/*
 * Turns one script word into a checked value, or ends in badScript with a message that names the
 * argument. Quoted words are refused throughout, so 5 is a number but "5" is text.
 */
#include "app/script/argument_checks.h"

#include "app/script/script_error.h"
#include "app/script/script_values.h"

#include <limits>

namespace app {

double requireSeconds(const ScriptWord& word, std::string_view what) {
  auto value = numberFromText(word.text);
  if (word.quoted || !value || *value < 0)
    badScript("{} must be a number of seconds, 0 or more, not \"{}\"", what, word.text);
  return *value;
}

long long requireCount(const ScriptWord& word, std::string_view what) {
  auto value = integerFromText(word.text);
  if (word.quoted || !value || *value < 0)
    badScript("{} must be a whole number, 0 or more, not \"{}\"", what, word.text);
  return *value;
}

float requireNumber(const ScriptWord& word, std::string_view what) {
  auto value = numberFromText(word.text);
  if (word.quoted || !value) badScript("{} must be a number, not \"{}\"", what, word.text);
  return static_cast<float>(*value);
}

int requireInt(const ScriptWord& word, std::string_view what) {
  auto value = integerFromText(word.text);
  // The range is tested on the wide value before the cast, so 3000000000 is refused, not altered
  // by the narrowing.
  if (word.quoted || !value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    badScript("{} must be a whole number, not \"{}\"", what, word.text);
  }
  return static_cast<int>(*value);
}

void requireChoice(const ScriptWord& word, std::string_view choices, std::string_view what) {
  // For "press|release|tap" the pieces start at 0, 6 and 14. The last one ends at the size, 17, so
  // start becomes 18 and the loop stops.
  for (std::size_t start = 0; start <= choices.size();) {
    std::size_t bar = std::min(choices.find('|', start), choices.size());
    if (!word.quoted && choices.substr(start, bar - start) == word.text) return;
    start = bar + 1;
  }
  badScript("{} must be one of {}, not \"{}\"", what, choices, word.text);
}

}  // namespace app
