/*
 * Keeps its object straight above the target, looking down, by setting position and rotation anew
 * each frame after animation. No state carries over between frames, so a new target is taken up
 * without smoothing.
 */
#include "engine/camera/minimap.h"

#include "engine/core/type_registry.h"

#include <cmath>

namespace engine {

RAMPAGE_COMPONENT(Minimap) {
  d.field("target", &Minimap::target);
  d.field("height", &Minimap::height);
  d.field("turnWithTarget", &Minimap::turnWithTarget);
  d.operation("setTarget", &Minimap::setTarget);
}

void Minimap::onAfterAnimation() {
  SceneObject* followed = target.get();
  if (followed == nullptr) return;
  const Transform& from = followed->transform();
  float heading = 0.0f;
  if (turnWithTarget) {
    glm::vec3 forward = from.forward();
    // A target facing exactly up or down has no heading, so north stays up; one facing +X gives 90
    // degrees.
    if (forward.x != 0.0f || forward.z != 0.0f) heading = glm::degrees(std::atan2(forward.x, forward.z));
  }
  Transform& transform = object().transform();
  transform.setPosition(from.position() + glm::vec3(0.0f, height, 0.0f));
  // Tilted 90 degrees down; the yaw keeps the map's top towards the heading.
  transform.setRotation(eulerDegreesToQuat({90.0f, heading, 0.0f}));
}

}  // namespace engine
