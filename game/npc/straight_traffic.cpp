#include "game/npc/straight_traffic.h"

#include "engine/core/type_registry.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

RAMPAGE_COMPONENT(StraightTraffic) {}

namespace {

// The yaw of localEulerDegrees(), bit for bit, without the pitch and roll it also works out
// (two arc tangents, a sine, a cosine and a square root a vehicle a frame): the same
// rotation matrix, the same arc tangent of its third column, the same wrap to [0, 360).
float yawDegrees(glm::quat rotation) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  float yaw = glm::degrees(glm::atan(m[2][0], m[2][2]));
  while (yaw < 0) yaw += 360.0f;
  while (yaw >= 360.0f) yaw -= 360.0f;
  return yaw;
}

}  // namespace

void StraightTraffic::onFrame() {
  engine::Transform& t = object().transform();
  t.setLocalEulerDegrees({0.0f, yawDegrees(t.localRotation()), 0.0f});
}

}  // namespace game
