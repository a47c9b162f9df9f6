#pragma once
// Values in scripts: words read as JSON scalars, values shown in messages, and the
// comparisons of `expect`.
//
// Comparing: numbers compare as numbers (within 1e-5, relative, so a float field equals the
// decimal written in the script); a text and anything else compare as plain text (so
// `text /HUD/timer == 60` and `position /Crate == "1 2 3"` work); `absent` is equal only
// to a missing value. <, <=, > and >= need numbers (a text that reads as a number counts).
// `contains` looks for the plain text of the value in the plain text of the query, or for
// an equal element in an array.

#include "app/script/script_words.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace app {

using Json = nlohmann::json;

/// A number written in full ("3", "-0.25", "1e3"); nothing for any other text.
std::optional<double> numberFromText(std::string_view text);
/// A whole number that fits 64 bits; nothing for any other text.
std::optional<long long> integerFromText(std::string_view text);

/// A word as a JSON scalar: quoted text stays text; true, false and numbers are themselves;
/// any other bare word is text.
Json scalarFromWord(const ScriptWord& word);

/// A value as messages show it: texts in quotes, short numbers, `absent` for nothing.
std::string showValue(const Json& value);
/// A value as plain text: no quotes, array elements separated by spaces.
std::string plainText(const Json& value);

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };

/// The comparison a word names (==, !=, <, <=, >, >=, contains); nothing for other words.
std::optional<Comparison> comparisonFromWord(std::string_view word);

/// Whether `actual` relates to `expected` as `comparison` says.
bool holds(const Json& actual, Comparison comparison, const Json& expected);

}  // namespace app
