#pragma once
// The names of the keys and pointer axes the game knows. Game code, the window and scripts
// all name keys by these texts, so a misspelt name is caught where it is written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every key name: "Escape" (the platform's back key), "Enter", "Space" (attack), "Tab",
/// "Backspace", the arrows "Left" "Right" "Up" "Down", the shift, control and alt keys, the
/// letters "A"-"Z", the digits "0"-"9" and "F1"-"F12". Names are case-sensitive.
const std::vector<std::string>& keyNames();
/// The position of `name` in keyNames(); nothing for a name that is no key.
std::optional<std::size_t> keyIndex(std::string_view name);
/// A short list of the key names for error messages.
std::string keyNamesSummary();

/// The pointer axes: "Mouse X", "Mouse Y" and "Mouse ScrollWheel", each a per-frame delta.
const std::vector<std::string>& axisNames();
/// The position of `name` in axisNames(); nothing for a name that is no axis.
std::optional<std::size_t> axisIndex(std::string_view name);

}  // namespace engine
