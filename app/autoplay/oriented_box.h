#pragma once
// Boxes in the world at any orientation, for the bot's sense of reach: the dinosaur's attack
// volume against a target's body, and how far a point is from a body.

#include "engine/physics/box_collider.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace autoplay {

struct OrientedBox {
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 halfSize{0.0f};

  OrientedBox moved(glm::vec3 by) const { return {center + by, rotation, halfSize}; }
  /// The point of the box nearest `point` (the point itself when inside).
  glm::vec3 closestPoint(glm::vec3 point) const;
  /// The box's extent along each world axis, as a half size round its centre.
  glm::vec3 worldHalfExtent() const;
};

/// A ball that holds a box, or every place a box may be over a stretch of time: two boxes whose
/// balls are apart cannot touch, which is far cheaper to find than how the boxes lie.
struct Ball {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

/// The ball round the box's centre through its corners.
Ball boundingBall(const OrientedBox& box);
/// True when more than `gap` metres lie between the balls (a small gap keeps float rounding in
/// the exact tests from mattering).
bool apart(const Ball& a, const Ball& b, float gap);

/// The world box of a box collider, as its object stands now.
OrientedBox worldBox(const engine::BoxCollider& collider);
/// True when the two boxes share any point (separating axis test).
bool overlaps(const OrientedBox& a, const OrientedBox& b);
/// Horizontal distance from `point` to the box, ignoring height.
float groundDistance(const OrientedBox& box, glm::vec3 point);

}  // namespace autoplay
