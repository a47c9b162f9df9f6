#pragma once
// Checks of single arguments that several commands share; each throws badScript().

#include "app/script/script_words.h"

#include <string_view>

namespace app {

/// A finite number of at least 0 ("SECONDS").
double requireSeconds(const ScriptWord& word, std::string_view what);
/// A whole number of at least 0 ("N").
long long requireCount(const ScriptWord& word, std::string_view what);
/// Any finite number.
float requireNumber(const ScriptWord& word, std::string_view what);
/// A whole number that fits a saved value ("INT").
int requireInt(const ScriptWord& word, std::string_view what);
/// `word` is one of `choices` (written "press|release|tap").
void requireChoice(const ScriptWord& word, std::string_view choices, std::string_view what);

}  // namespace app
