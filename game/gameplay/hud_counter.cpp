#include "game/gameplay/hud_counter.h"

#include "engine/core/fault.h"

#include <fmt/format.h>

namespace game {

std::string counterText(int value, std::string_view suffix) { return fmt::format("{}{}", value, suffix); }

engine::Text& hudText(engine::SceneObject& panel, std::size_t index) {
  // Hidden texts count too: a counter raised while the HUD is behind a dialog still reads
  // right when the HUD comes back.
  auto texts = panel.getComponentsInChildren<engine::Text>(true);
  if (index >= texts.size()) {
    engine::throwFault("HUD panel {} has {} text element(s), needs {}", panel.path(), texts.size(), index + 1);
  }
  return *texts[index];
}

void writeHudCounter(engine::SceneObject& panel, int value, std::string_view suffix) {
  hudText(panel).text = counterText(value, suffix);
}

}  // namespace game
