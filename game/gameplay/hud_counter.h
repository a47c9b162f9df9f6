#pragma once
// HUD counters: a panel whose text reads a level counter and its target, "0 / 3". The level
// loader shows a level's counters with their first texts; the components that raise a
// counter rewrite its text with writeHudCounter.
//
// The building, car, boat and tank panels show the count in their first text element; the
// animal panel has two, the kind of animal first and the count second.

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// The counter's text: `value` in decimal, then `suffix` (" / 3").
std::string counterText(int value, std::string_view suffix);

/// The panel's text element number `index` (0-based): the panel's own Text first, then those
/// of its descendants, depth-first, shown or not. A content fault naming the panel when it has fewer.
engine::Text& hudText(engine::SceneObject& panel, std::size_t index = 0);

/// Writes `value` and `suffix` into the panel's first text element.
void writeHudCounter(engine::SceneObject& panel, int value, std::string_view suffix);

}  // namespace game
