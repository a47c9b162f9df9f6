/*
 * Turns a collider description and a scale into a newly allocated Bullet shape owned by the
 * caller, taking absolute values so that mirrored objects keep positive sizes.
 */
#include "engine/physics/detail/shape_factory.h"

#include "engine/physics/detail/bullet_convert.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

constexpr float kSmallest = 1e-3f;

float atLeastSmallest(float value) { return std::max(std::abs(value), kSmallest); }

std::unique_ptr<btCollisionShape> capsule(const ShapeSpec& spec, glm::vec3 scale) {
  int axis = std::clamp(spec.axis, 0, 2);
  float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
  float radius = atLeastSmallest(spec.radius * across);
  float length = std::abs(spec.height * scale[axis]);
  // Bullet's capsule height leaves out the two caps. Along y, height 2 and radius 0.5 under scale
  // (1, 3, 2) give radius 1, length 6 and cylinder 4; a capsule shorter than its caps becomes a
  // sphere.
  float cylinder = std::max(length - 2.0f * radius, 0.0f);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

}  // namespace

std::unique_ptr<btCollisionShape> buildShape(const ShapeSpec& spec, glm::vec3 scale) {
  switch (spec.kind) {
    case ShapeSpec::Kind::Sphere: {
      glm::vec3 s = glm::abs(scale);
      return std::make_unique<btSphereShape>(atLeastSmallest(spec.radius * std::max({s.x, s.y, s.z})));
    }
    case ShapeSpec::Kind::Capsule: return capsule(spec, scale);
    case ShapeSpec::Kind::Box: break;
  }
  glm::vec3 half = glm::abs(spec.size * scale) * 0.5f;
  // The floor is on half extents, so a flat box is still 0.002 thick.
  half = glm::max(half, glm::vec3(kSmallest));
  return std::make_unique<btBoxShape>(toBullet(half));
}

}  // namespace engine::physics_detail
