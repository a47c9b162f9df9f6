#pragma once
// A sphere collider. Under a non-uniform scale it stays a sphere, sized by the largest axis.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  /// m, before the object's scale.
  PhysicsField<float> radius = 0.5f;

  ShapeSpec shapeSpec() const override;
};

}  // namespace engine
