#pragma once
// A capsule collider: a cylinder with half-sphere caps along one of the object's axes. The
// height is end to end, caps included; a height below twice the radius gives a sphere.

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  /// m, before the object's scale.
  PhysicsField<float> radius = 0.5f;
  /// End to end, caps included, m.
  PhysicsField<float> height = 2.0f;
  /// The local axis the capsule lies along: 0 = X, 1 = Y, 2 = Z.
  PhysicsField<int> axis = 1;

  ShapeSpec shapeSpec() const override;
};

}  // namespace engine
