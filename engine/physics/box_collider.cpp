/*
 * Registers the box's size after the shared collider fields and passes it on, unscaled, as a Box
 * spec.
 */
#include "engine/physics/box_collider.h"

namespace engine {

RAMPAGE_COMPONENT(BoxCollider) {
  describeColliderFields(d);
  d.field("size", &BoxCollider::size);
}

ShapeSpec BoxCollider::shapeSpec() const {
  ShapeSpec spec;
  spec.kind = ShapeSpec::Kind::Box;
  spec.size = size;
  return spec;
}

}  // namespace engine
