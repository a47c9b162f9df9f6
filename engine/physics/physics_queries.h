#pragma once
// What the physics world's queries take and give back.

#include "engine/physics/layers.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;
class PhysicsBody;
class SceneObject;

/// Which colliders a query looks at.
struct QueryFilter {
  /// Colliders on layers outside the mask are skipped.
  LayerMask layers = kDefaultQueryLayers;
  /// Triggers are skipped unless asked for.
  bool includeTriggers = false;
  /// Colliders on this object or below it are skipped (a character's own capsule).
  const SceneObject* ignore = nullptr;
  /// Only colliders without a body are met: the scenery, not what moves by physics or by path.
  bool staticOnly = false;
};

/// The nearest collider met by a ray or a sphere cast.
struct RayHit {
  Collider* collider = nullptr;
  /// The collider's body; null for a static collider.
  PhysicsBody* body = nullptr;
  /// The body's object, or the collider's own when it is static.
  SceneObject* object = nullptr;
  glm::vec3 point{0.0f};   ///< world space, on the collider's surface
  glm::vec3 normal{0.0f};  ///< the surface normal at the point, unit length
  float distance = 0.0f;   ///< m from the origin along the direction
};

}  // namespace engine
