/*
 * Registers the radius beside the shared collider fields and passes it on unscaled in a sphere
 * spec.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

RAMPAGE_COMPONENT(SphereCollider) {
  describeColliderFields(d);
  d.field("radius", &SphereCollider::radius);
}

ShapeSpec SphereCollider::shapeSpec() const {
  ShapeSpec spec;
  spec.kind = ShapeSpec::Kind::Sphere;
  spec.radius = radius;
  return spec;
}

}  // namespace engine
