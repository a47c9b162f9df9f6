/*
 * Builds the key and axis name tables on first use and turns a name into its position by a linear,
 * exact search. That position is the index Input uses for its own arrays, so the tables stay
 * constant once built.
 */
#include "engine/input/key_names.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The order here fixes each key's index: Escape is 0, RightAlt 14, A to Z 15 to 40, the digits 41
// to 50 and F1 to F12 51 to 62.
std::vector<std::string> buildKeyNames() {
  std::vector<std::string> names = {"Escape",     "Enter",       "Space",        "Tab",     "Backspace",
                                    "Left",       "Right",       "Up",           "Down",    "LeftShift",
                                    "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt"};
  for (char letter = 'A'; letter <= 'Z'; ++letter) names.emplace_back(1, letter);
  for (char digit = '0'; digit <= '9'; ++digit) names.emplace_back(1, digit);
  // Appended, not `"F" + std::to_string(f)`: g++ 12 at -O3 takes the insert that operator+
  // does for a false overlap (-Wrestrict).
  for (int f = 1; f <= 12; ++f) names.push_back(std::string("F").append(std::to_string(f)));
  return names;
}

std::optional<std::size_t> indexIn(const std::vector<std::string>& names, std::string_view name) {
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  return static_cast<std::size_t>(it - names.begin());
}

}  // namespace

const std::vector<std::string>& keyNames() {
  // A function-local static is ready for whichever caller comes first, even during static
  // initialisation.
  static const std::vector<std::string> names = buildKeyNames();
  return names;
}

std::optional<std::size_t> keyIndex(std::string_view name) { return indexIn(keyNames(), name); }

// Written by hand, not derived from the table: a key added to buildKeyNames must be added here
// too.
std::string keyNamesSummary() {
  return "Escape, Enter, Space, Tab, Backspace, Left, Right, Up, Down, LeftShift, RightShift, LeftControl, "
         "RightControl, LeftAlt, RightAlt, A-Z, 0-9, F1-F12";
}

const std::vector<std::string>& axisNames() {
  static const std::vector<std::string> names = {"Mouse X", "Mouse Y", "Mouse ScrollWheel"};
  return names;
}

std::optional<std::size_t> axisIndex(std::string_view name) { return indexIn(axisNames(), name); }

}  // namespace engine
