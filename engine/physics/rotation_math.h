#pragma once
// Rotation helpers for steering: bounded turns and look rotations. Forward is +Z, up is +Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// `from` turned towards `to` by at most `maxDegrees` (the shorter way round); `to` when it
/// is nearer than that. A negative bound turns nothing.
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees);

/// The rotation whose forward (+Z) points along `direction`, with `up` kept up as far as
/// possible. A zero direction gives no rotation (identity); a direction along `up` picks a
/// stable forward.
glm::quat lookRotation(glm::vec3 direction, glm::vec3 up = {0.0f, 1.0f, 0.0f});

/// The angle between two rotations, in degrees, 0 .. 180.
float angleBetweenDegrees(glm::quat a, glm::quat b);

}  // namespace engine
