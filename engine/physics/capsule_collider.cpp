/*
 * Registers the capsule's fields after the shared collider ones and passes them on as a Capsule
 * spec, unscaled and with no limits applied.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

RAMPAGE_COMPONENT(CapsuleCollider) {
  describeColliderFields(d);
  d.field("radius", &CapsuleCollider::radius);
  d.field("height", &CapsuleCollider::height);
  d.field("axis", &CapsuleCollider::axis);
}

ShapeSpec CapsuleCollider::shapeSpec() const {
  ShapeSpec spec;
  spec.kind = ShapeSpec::Kind::Capsule;
  spec.radius = radius;
  spec.height = height;
  spec.axis = axis;
  return spec;
}

}  // namespace engine
