#pragma once
// The objective each level gives the player, as the objective dialog shows it.

#include <optional>
#include <string_view>

namespace game {

/// The objective text of `mode` and `level`. Levels 8 to 10 (reached after the last level)
/// read the same in both modes. Empty for any other level or mode: the dialog keeps the text
/// its scene gave it.
std::optional<std::string_view> objectiveTextFor(int mode, int level);

}  // namespace game
