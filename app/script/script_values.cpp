/*
 * Converts between script words, JSON values and printed text, and decides whether a comparison
 * holds. Unquoted words become booleans, integers, floats or text, in that order of preference.
 * Comparisons are lenient across types: numbers match within a tolerance, text that reads as a
 * number can be ordered against one, and values of different types fall back to their printed
 * form.
 */
#include "app/script/script_values.h"

#include "engine/core/type_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

std::optional<double> numberFromText(std::string_view text) {
  // from_chars takes a leading minus but no plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "1.5x" is no number. from_chars also reads "inf" and "nan",
  // which the finite test turns away.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> integerFromText(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too large for long long also ends here, and scalarFromWord then reads it as a double.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

Json scalarFromWord(const ScriptWord& word) {
  if (word.quoted) return word.text;
  if (word.text == "true") return true;
  if (word.text == "false") return false;
  // Integers are tried before floats, so 12 stays an integer, compared exactly, while 12.0 becomes
  // a float.
  if (auto integer = integerFromText(word.text)) return *integer;
  if (auto number = numberFromText(word.text)) return *number;
  return word.text;
}

std::string plainText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "absent";
    case Json::value_t::string: return value.get<std::string>();
    // Seven digits: what a float field holds, without the noise of its double widening.
    case Json::value_t::number_float: return fmt::format("{:.7g}", value.get<double>());
    // Nested arrays flatten: [1, [2, 3]] gives "1 2 3".
    case Json::value_t::array: {
      std::string text;
      for (const Json& element : value) {
        if (!text.empty()) text += ' ';
        text += plainText(element);
      }
      return text;
    }
    default: return engine::jsonText(value);
  }
}

// Quotes a string and brackets an array, so that a message tells the text "12" from the number 12.
std::string showValue(const Json& value) {
  if (value.is_string()) return engine::jsonText(value);
  if (value.is_array()) return std::string("[").append(plainText(value)).append("]");
  return plainText(value);
}

std::optional<Comparison> comparisonFromWord(std::string_view word) {
  static const std::pair<std::string_view, Comparison> names[] = {
      {"==", Comparison::Equal},         {"!=", Comparison::NotEqual}, {"<", Comparison::Less},
      {"<=", Comparison::LessOrEqual},   {">", Comparison::Greater},   {">=", Comparison::GreaterOrEqual},
      {"contains", Comparison::Contains}};
  for (const auto& [name, comparison] : names) {
    if (name == word) return comparison;
  }
  return std::nullopt;
}

namespace {

bool isNumber(const Json& value) { return value.is_number(); }

std::optional<double> asNumber(const Json& value) {
  if (isNumber(value)) return value.get<double>();
  if (value.is_string()) return numberFromText(value.get<std::string>());
  return std::nullopt;
}

// The tolerance grows with the larger value but never drops below 0.00001: around 1000 it is 0.01.
bool nearlyEqual(double a, double b) { return std::abs(a - b) <= 1e-5 * std::max({1.0, std::abs(a), std::abs(b)}); }

bool equal(const Json& actual, const Json& expected) {
  // Null equals only null. Without this line the text "absent" would equal a missing value through
  // plainText.
  if (actual.is_null() || expected.is_null()) return actual.is_null() && expected.is_null();
  // Integers are compared exactly; under the tolerance, 1000000 and 1000001 would count as equal.
  if (actual.is_number_integer() && expected.is_number_integer()) return actual == expected;
  if (isNumber(actual) && isNumber(expected)) return nearlyEqual(actual.get<double>(), expected.get<double>());
  if (actual.type() == expected.type()) return actual == expected;
  // Mixed types compare as printed, so the text "12" equals the number 12.
  return plainText(actual) == plainText(expected);
}

// An array is searched for an equal element, anything else for a piece of its printed text, so the
// number 120 contains 2.
bool contains(const Json& actual, const Json& expected) {
  if (actual.is_array()) {
    return std::any_of(actual.begin(), actual.end(), [&](const Json& element) { return equal(element, expected); });
  }
  return plainText(actual).find(plainText(expected)) != std::string::npos;
}

bool ordered(const Json& actual, Comparison comparison, const Json& expected) {
  auto a = asNumber(actual), b = asNumber(expected);
  // When either side is no number, every ordering is false, so `<` and `>=` can both fail for the
  // same pair.
  if (!a || !b) return false;
  switch (comparison) {
    case Comparison::Less: return *a < *b;
    // Only the forms with "or equal" allow the tolerance: 1.000001 is both `<=` 1 and `>` 1.
    case Comparison::LessOrEqual: return *a <= *b || nearlyEqual(*a, *b);
    case Comparison::Greater: return *a > *b;
    case Comparison::GreaterOrEqual: return *a >= *b || nearlyEqual(*a, *b);
    default: return false;
  }
}

}  // namespace

bool holds(const Json& actual, Comparison comparison, const Json& expected) {
  switch (comparison) {
    case Comparison::Equal: return equal(actual, expected);
    case Comparison::NotEqual: return !equal(actual, expected);
    case Comparison::Contains: return contains(actual, expected);
    default: return ordered(actual, comparison, expected);
  }
}

}  // namespace app
