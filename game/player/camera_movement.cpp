/*
 * Moves and turns its object from the input of each frame: wheel first, then arrows, then the
 * mouse drag. Movement does not depend on the pointer; only the turn waits for it to be held. The
 * angles are running sums kept in the component, not read back from the transform.
 */
#include "game/player/camera_movement.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"

#include <glm/glm.hpp>

namespace game {

RAMPAGE_COMPONENT(CameraMovement) {
  d.field("speed", &CameraMovement::speed);
  d.field("zoomSpeed", &CameraMovement::zoomSpeed);
  d.field("minY", &CameraMovement::minY);
  d.field("maxY", &CameraMovement::maxY);
  d.field("sensX", &CameraMovement::sensX);
  d.field("sensY", &CameraMovement::sensY);
  d.field("rotationY", &CameraMovement::rotationY);
  d.field("rotationX", &CameraMovement::rotationX);
}

namespace {

struct ArrowKey {
  const char* name;
  glm::vec3 direction;  // world axes, not the camera's
};
constexpr ArrowKey kArrows[] = {
    {"Right", {1, 0, 0}},
    {"Left", {-1, 0, 0}},
    {"Up", {0, 0, 1}},
    {"Down", {0, 0, -1}},
};

}  // namespace

void CameraMovement::onFrame() {
  const auto& input = runtime().service<engine::Input>();
  const float dt = runtime().clock().frameTime();
  engine::Transform& transform = object().transform();

  const float wheel = input.axis("Mouse ScrollWheel");
  // Not scaled by frame time: one wheel unit at zoomSpeed 2 moves 2 m up and 2 m along Z.
  transform.translate(glm::vec3(0.0f, wheel * zoomSpeed, wheel * zoomSpeed));

  for (const ArrowKey& arrow : kArrows) {
    if (input.isHeld(arrow.name)) transform.translate(arrow.direction * speed * dt);
  }

  if (!input.isPointerHeld()) return;
  rotationX += input.axis("Mouse X") * sensX * dt;
  rotationY += input.axis("Mouse Y") * sensY * dt;
  // The sum itself is clamped, so a drag beyond the limit stores no excess and dragging back takes
  // effect at once.
  if (rotationY < minY) rotationY = minY;
  if (rotationY > maxY) rotationY = maxY;
  transform.setLocalEulerDegrees(glm::vec3(-rotationY, rotationX, 0.0f));
}

}  // namespace game
