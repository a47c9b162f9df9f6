#pragma once
// The space a camera (or the sun's shadow box) sees, as six planes, so meshes wholly outside
// it are not drawn. A level holds many buildings; the camera sees a few of them.

#include <glm/glm.hpp>

#include <array>

namespace engine::render {

class Frustum {
 public:
  /// The frustum of a world-to-clip matrix (OpenGL clip space, -w..w on every axis).
  static Frustum fromClipMatrix(const glm::mat4& worldToClip);
  /// False only when the sphere lies wholly outside; a sphere near a corner may pass.
  bool mayContainSphere(glm::vec3 centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0
};

/// The centre and radius of a sphere around a unit shape placed by `world`.
glm::vec4 boundingSphereOf(const glm::mat4& world);

}  // namespace engine::render
