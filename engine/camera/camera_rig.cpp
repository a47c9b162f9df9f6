/*
 * Turns a target, pointer input and static scenery into one placement of the rig's object after
 * animation. Yaw, pitch and distance are both loaded settings and live state: the pointer writes
 * back into them, and a new target may overwrite the yaw. The order matters: heading and input
 * come first, then the focus, then the full orbit position, and the scenery check last, since it
 * measures from the placed view.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace engine {

RAMPAGE_COMPONENT(CameraRig) {
  d.field("target", &CameraRig::target);
  d.field("distance", &CameraRig::distance);
  d.field("height", &CameraRig::height);
  d.field("followRate", &CameraRig::followRate);
  d.field("yaw", &CameraRig::yaw);
  d.field("pitch", &CameraRig::pitch);
  d.field("minPitch", &CameraRig::minPitch);
  d.field("maxPitch", &CameraRig::maxPitch);
  d.field("turnSpeed", &CameraRig::turnSpeed);
  d.field("zoomSpeed", &CameraRig::zoomSpeed);
  d.field("minDistance", &CameraRig::minDistance);
  d.field("maxDistance", &CameraRig::maxDistance);
  d.field("turnOnlyWhilePointerHeld", &CameraRig::turnOnlyWhilePointerHeld);
  d.field("startBehindTarget", &CameraRig::startBehindTarget);
  d.field("avoidScenery", &CameraRig::avoidScenery);
  d.field("sceneryMargin", &CameraRig::sceneryMargin);
  d.field("returnRate", &CameraRig::returnRate);
  d.operation("setTarget", &CameraRig::setTarget);
}

void CameraRig::onAfterAnimation() {
  SceneObject* followed = target.get();
  // followed_ keeps its value here, so clearing the target and setting the same object again does
  // not count as a new target: the focus eases instead of jumping.
  if (followed == nullptr) return;
  bool newTarget = followed_.get() != followed;
  followed_ = target;
  float seconds = runtime().clock().frameTime();
  if (seconds <= 0.0f && !newTarget) return;

  if (newTarget && startBehindTarget) turnBehind(*followed);
  if (seconds > 0.0f) applyPointer();
  followFocus(followed->transform().position() + glm::vec3(0.0f, height, 0.0f), seconds, newTarget);
  glm::quat view = eulerDegreesToQuat({pitch, yaw, 0.0f});
  Transform& transform = object().transform();
  // Sets the full orbit position afresh, which drops last frame's pull-in; keepClearOfScenery can
  // then apply the whole of pulledIn_ without it adding up.
  transform.setPosition(focus_ - view * glm::vec3(0.0f, 0.0f, distance));
  transform.setRotation(view);
  if (avoidScenery) keepClearOfScenery(*followed, seconds, newTarget);
}

void CameraRig::keepClearOfScenery(const SceneObject& followed, float seconds, bool newTarget) {
  const glm::vec3 toEye = viewPoint() - focus_;
  const float reach = glm::length(toEye);
  if (reach < 1e-4f) return;
  const glm::vec3 outward = toEye / reach;

  QueryFilter scenery;
  scenery.ignore = &followed;
  scenery.staticOnly = true;
  const float margin = std::max(sceneryMargin, 0.0f);
  std::optional<RayHit> hit = PhysicsWorld::of(scene()).rayCastAsIs(focus_, outward, reach + margin, scenery);
  // With a reach of 6, a margin of 0.3 and a hit at 4, needed is 2.3 and the view ends 3.7 from
  // the focus. The clamp keeps a hit closer than the margin from pushing the view past the focus.
  const float needed = hit ? std::clamp(reach + margin - hit->distance, 0.0f, reach) : 0.0f;

  // In at once, never a frame through the wall; out again smoothly, like the focus.
  if (needed >= pulledIn_ || newTarget || returnRate <= 0.0f) {
    pulledIn_ = needed;
  } else {
    pulledIn_ += (needed - pulledIn_) * (1.0f - std::exp(-returnRate * seconds));
  }
  if (pulledIn_ > 0.0f) object().transform().translate(-outward * pulledIn_);
}

// Measures from the carried camera, which may sit offset from the rig; moving the rig carries it
// along.
glm::vec3 CameraRig::viewPoint() {
  if (eye_.get() == nullptr) {
    if (auto* camera = object().getComponentInChildren<Camera>(true)) eye_ = &camera->object();
  }
  const SceneObject* eye = eye_.get();
  return (eye != nullptr ? eye : &object())->transform().position();
}

void CameraRig::turnBehind(const SceneObject& followed) {
  const glm::vec3 facing = followed.transform().forward();
  // A target facing straight up or down has no heading to go by.
  if (glm::length(glm::vec2(facing.x, facing.z)) < 1e-4f) return;
  // With x first, a target facing +Z gives 0 degrees and one facing +X gives 90.
  yaw = glm::degrees(std::atan2(facing.x, facing.z));
}

void CameraRig::applyPointer() {
  const Input& input = runtime().service<Input>();
  if (!turnOnlyWhilePointerHeld || input.isPointerHeld()) {
    yaw += input.axis("Mouse X") * turnSpeed;
    pitch -= input.axis("Mouse Y") * turnSpeed;  // pushing the pointer up looks up
  }
  // Sorting the limits keeps std::clamp defined when they are set the wrong way round.
  pitch = std::clamp(pitch, std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
  distance -= input.axis("Mouse ScrollWheel") * zoomSpeed;
  distance = std::clamp(distance, std::min(minDistance, maxDistance), std::max(minDistance, maxDistance));
}

void CameraRig::followFocus(glm::vec3 goal, float seconds, bool newTarget) {
  if (newTarget || followRate <= 0.0f) {
    focus_ = goal;
    return;
  }
  // Exponential approach: the same lag whatever the frame rate.
  focus_ = glm::mix(focus_, goal, 1.0f - std::exp(-followRate * seconds));
}

}  // namespace engine
