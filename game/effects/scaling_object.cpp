/*
 * Pulses an object's scale by moving it at a steady speed towards a target and choosing a new
 * target on arrival. The targets are multiples of the scale the object had at start, and currScale
 * holds the multiple in use.
 */
#include "game/effects/scaling_object.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(ScalingObject) {
  d.field("startSize", &ScalingObject::startSize);
  d.field("minSize", &ScalingObject::minSize);
  d.field("maxSize", &ScalingObject::maxSize);
  d.field("speed", &ScalingObject::speed);
  d.field("targetScale", &ScalingObject::targetScale);
  d.field("baseScale", &ScalingObject::baseScale);
  d.field("currScale", &ScalingObject::currScale);
  d.operation("ChangeSize", &ScalingObject::ChangeSize);
}

namespace {

// Scales closer than this count as equal, as a float comparison of vectors should.
constexpr float kSameScale = 1e-5f;

bool same(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < kSameScale; }

glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  glm::vec3 gap = to - from;
  float length = glm::length(gap);
  // Returning the goal itself avoids overshoot, and the zero check avoids dividing by zero.
  if (length <= maxStep || length == 0.0f) return to;
  return from + gap / length * maxStep;
}

}  // namespace

void ScalingObject::onStart() {
  engine::Transform& transform = object().transform();
  baseScale = transform.localScale();
  transform.setLocalScale(baseScale * startSize);
  currScale = startSize;
  targetScale = baseScale * startSize;
}

void ScalingObject::onFrame() {
  engine::Transform& transform = object().transform();
  transform.setLocalScale(moveTowards(transform.localScale(), targetScale, speed * runtime().clock().frameTime()));
  // The order matters when the target is the base scale itself. With startSize 2, minSize 1 and
  // maxSize 3, the scale shrinks to 1; there the first call is held at 1 by minSize and the second
  // raises the target to 2, so it swings between the two.
  if (same(transform.localScale(), targetScale)) ChangeSize(false);
  if (same(transform.localScale(), baseScale)) ChangeSize(true);
}

// Steps the multiple by one whole unit and holds it within minSize and maxSize.
void ScalingObject::ChangeSize(bool bigger) {
  currScale += bigger ? 1.0f : -1.0f;
  if (currScale < minSize) currScale = minSize;
  if (currScale > maxSize) currScale = maxSize;
  targetScale = baseScale * currScale;
}

}  // namespace game
