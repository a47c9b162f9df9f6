/*
 * Maps the global hit count to one HUD icon and hides it. Only the icon of the current count is
 * touched, so a call is needed at each value: going from 1 to 3 without a call at 2 leaves health4
 * showing.
 */
#include "game/world/user_health.h"

#include "engine/core/type_registry.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

#include <array>

namespace game {

RAMPAGE_COMPONENT(UserHealth) {
  d.field("gpm", &UserHealth::gpm);
  d.field("health1", &UserHealth::health1);
  d.field("health2", &UserHealth::health2);
  d.field("health3", &UserHealth::health3);
  d.field("health4", &UserHealth::health4);
  d.field("health5", &UserHealth::health5);
  d.operation("changeHealth", &UserHealth::changeHealth);
}

void UserHealth::changeHealth() {
  // By hitCount: the first hit takes the fifth icon, the fifth hit the first.
  const std::array icons{&UserHealth::health5, &UserHealth::health4, &UserHealth::health3, &UserHealth::health2,
                         &UserHealth::health1};
  const int count = GameConstants::hitCount;
  // Must precede the cast below, where a count of 0 would become a huge index.
  if (count < 1 || count > static_cast<int>(icons.size())) return;
  (this->*icons[static_cast<std::size_t>(count - 1)])->setActive(false);
}

}  // namespace game
