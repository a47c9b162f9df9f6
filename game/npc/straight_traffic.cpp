/*
 * Rebuilds the object's local rotation each frame from its yaw alone, measured against its parent.
 */
#include "game/npc/straight_traffic.h"

#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(StraightTraffic) {}

void StraightTraffic::onFrame() {
  engine::Transform& t = object().transform();
  t.setLocalEulerDegrees({0.0f, engine::quatToYawDegrees(t.localRotation()), 0.0f});
}

}  // namespace game
