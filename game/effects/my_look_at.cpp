/*
 * Aims the object afresh from the target's current position each frame, so it follows a moving
 * target.
 */
#include "game/effects/my_look_at.h"

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(MyLookAt) { d.field("target", &MyLookAt::target); }

void MyLookAt::onFrame() { object().transform().lookAt(target->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f)); }

}  // namespace game
