#pragma once
// A box collider: a box of `size` around the collider's centre, in the object's axes.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  /// Full edge lengths in the object's local axes, m (scaled with the object).
  PhysicsField<glm::vec3> size = glm::vec3(1.0f);

  ShapeSpec shapeSpec() const override;
};

}  // namespace engine
