/*
 * Extracts six clip planes from a matrix and tests bounding spheres against them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine::render {

Frustum Frustum::fromClipMatrix(const glm::mat4& m) {
  const glm::mat4 rows = glm::transpose(m);
  Frustum frustum;
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x and w - x must both be 0 or more; the same goes for
    // y and z.
    frustum.planes_[axis * 2] = rows[3] + rows[axis];
    frustum.planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
  for (glm::vec4& plane : frustum.planes_) {
    const float length = glm::length(glm::vec3(plane));
    // Unit normals make the sphere test yield distances comparable with a radius.
    if (length > 0.0f) plane /= length;
  }
  return frustum;
}

bool Frustum::mayContainSphere(glm::vec3 centre, float radius) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const glm::vec4& plane) { return glm::dot(glm::vec3(plane), centre) + plane.w >= -radius; });
}

glm::vec4 boundingSphereOf(const glm::mat4& world) {
  // The unit shapes fit in a box from -0.5 to 0.5: its corners are the farthest points.
  const glm::vec3 halfDiagonal = glm::abs(glm::vec3(world[0])) * 0.5f + glm::abs(glm::vec3(world[1])) * 0.5f +
                                 glm::abs(glm::vec3(world[2])) * 0.5f;
  // An unscaled unit shape gets a radius of 0.866, half its box's diagonal.
  return {glm::vec3(world[3]), glm::length(halfDiagonal)};
}

}  // namespace engine::render
