#pragma once
// Bullet shapes from collider descriptions, with the object's scale baked in (Bullet's own
// shape scaling does not suit capsules and spheres under uneven scale).

#include "engine/physics/collider_shape.h"

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include <memory>

namespace engine::physics_detail {

/// The shape of `spec` under `scale`; sizes below a millimetre are raised to one.
std::unique_ptr<btCollisionShape> buildShape(const ShapeSpec& spec, glm::vec3 scale);

}  // namespace engine::physics_detail
