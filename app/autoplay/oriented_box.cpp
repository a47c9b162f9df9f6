/*
 * Turns box colliders into oriented world boxes and answers questions of reach and contact about
 * them. The ball tests are a cheap first look that can only rule contact out, while overlaps()
 * gives the exact answer.
 */
#include "app/autoplay/oriented_box.h"

#include "engine/core/scene_object.h"

#include <array>
#include <cmath>

namespace autoplay {

// The absolute scale keeps half sizes from turning negative on a mirrored object, which the clamp
// in closestPoint() relies on: size 2 at scale -3 gives 3.
OrientedBox worldBox(const engine::BoxCollider& collider) {
  const engine::Transform& t = collider.object().transform();
  glm::vec3 scale = glm::abs(t.lossyScale());
  return {t.transformPoint(collider.center), t.rotation(), collider.size.get() * scale * 0.5f};
}

glm::vec3 OrientedBox::closestPoint(glm::vec3 point) const {
  glm::vec3 local = glm::inverse(rotation) * (point - center);
  return center + rotation * glm::clamp(local, -halfSize, halfSize);
}

glm::vec3 OrientedBox::worldHalfExtent() const {
  glm::mat3 axes = glm::mat3_cast(rotation);
  glm::vec3 extent(0.0f);
  for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * halfSize[i];
  return extent;
}

bool overlaps(const OrientedBox& a, const OrientedBox& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.rotation);
  const glm::mat3 axesB = glm::mat3_cast(b.rotation);
  const glm::vec3 between = b.center - a.center;
  auto separatedAlong = [&](glm::vec3 axis) {
    float length = glm::length(axis);
    if (length < 1e-6f) return false;  // parallel edges: covered by the face axes
    axis /= length;
    float reachA = 0.0f;
    float reachB = 0.0f;
    for (int i = 0; i < 3; ++i) {
      reachA += std::abs(glm::dot(axesA[i], axis)) * a.halfSize[i];
      reachB += std::abs(glm::dot(axesB[i], axis)) * b.halfSize[i];
    }
    // Strictly greater, so boxes that just touch still overlap: half sizes 1 and 2 with centres 3
    // apart are not separated.
    return std::abs(glm::dot(between, axis)) > reachA + reachB;
  };
  for (int i = 0; i < 3; ++i) {
    if (separatedAlong(axesA[i]) || separatedAlong(axesB[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separatedAlong(glm::cross(axesA[i], axesB[j]))) return false;
    }
  }
  return true;
}

Ball boundingBall(const OrientedBox& box) { return {box.center, glm::length(box.halfSize)}; }

// Comparing squares saves a root. A ball of infinite radius, as Target::ballWithin() may give, is
// never apart from another.
bool apart(const Ball& a, const Ball& b, float gap) {
  glm::vec3 between = b.centre - a.centre;
  float clear = a.radius + b.radius + gap;
  return glm::dot(between, between) > clear * clear;
}

float groundDistance(const OrientedBox& box, glm::vec3 point) {
  // Taken at the centre's height, so that on a tilted box the point's own height cannot shift the
  // nearest spot.
  glm::vec3 level = point;
  level.y = box.center.y;
  glm::vec3 nearest = box.closestPoint(level);
  return glm::length(glm::vec2(nearest.x - point.x, nearest.z - point.z));
}

}  // namespace autoplay
