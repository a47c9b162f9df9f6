/*
 * Eases an object between its starting local pose and a set "on" pose, choosing the goal each
 * frame from an animator's boolean.
 */
#include "game/challenges/animator_pose.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

#include <algorithm>

namespace game {

RAMPAGE_COMPONENT(AnimatorPose) {
  d.field("animator", &AnimatorPose::animator);
  d.field("parameter", &AnimatorPose::parameter);
  d.field("onPosition", &AnimatorPose::onPosition);
  d.field("onRotation", &AnimatorPose::onRotation);
  d.field("rate", &AnimatorPose::rate);
  d.field("spin", &AnimatorPose::spin);
}

void AnimatorPose::onStart() {
  // The pose at start is the goal while the parameter is false.
  offPosition_ = object().transform().localPosition();
  offRotation_ = object().transform().localRotation();
}

void AnimatorPose::onFrame() {
  const float dt = runtime().clock().frameTime();
  const bool on = animator->getBool(parameter);
  engine::Transform& transform = object().transform();
  // At rate 1 and a 0.02 s frame, 2% of the remaining gap is covered. The clamp keeps a long frame
  // from overshooting the goal.
  const float share = std::clamp(rate * dt, 0.0f, 1.0f);
  const glm::vec3 goal = on ? onPosition : offPosition_;
  transform.setLocalPosition(glm::mix(transform.localPosition(), goal, share));
  if (on) spun_ += spin * dt;
  const glm::quat pose = on ? engine::eulerDegreesToQuat(onRotation) : offRotation_;
  // Multiplying on the right applies the spin in the object's own frame, before the pose tilts it.
  const glm::quat turned = pose * glm::angleAxis(glm::radians(spun_), glm::vec3(0.0f, 1.0f, 0.0f));
  transform.setLocalRotation(spin != 0.0f ? turned : glm::slerp(transform.localRotation(), pose, share));
}

}  // namespace game
