/*
 * Registers the marker and its one field, and adds no callbacks.
 */
#include "game/effects/look_at_me.h"

#include "engine/core/type_registry.h"
#include "game/gameplay/game_play_manager.h"

namespace game {

RAMPAGE_COMPONENT(LookAtMe) { d.field("gpm", &LookAtMe::gpm); }

}  // namespace game
