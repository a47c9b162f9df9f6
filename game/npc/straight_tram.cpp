/*
 * Overwrites the local rotation every frame, so turns made elsewhere do not accumulate.
 */
#include "game/npc/straight_tram.h"

#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(StraightTram) {}

void StraightTram::onFrame() { object().transform().setLocalEulerDegrees({0.0f, 90.0f, 0.0f}); }

}  // namespace game
