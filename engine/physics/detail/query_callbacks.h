#pragma once
// Bullet result callbacks for the world's queries. They filter per collider (a body's
// compound holds colliders of several layers), so the test happens where Bullet names the
// compound child, not only per Bullet object.

#include "engine/physics/detail/records.h"
#include "engine/physics/physics_queries.h"

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::physics_detail {

/// True when `filter` lets `collider` through.
bool queryAccepts(const QueryFilter& filter, const ColliderRecord& collider);

/// The nearest accepted collider along a ray.
class NearestRayResult : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestRayResult(const QueryFilter& filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  ColliderRecord* collider = nullptr;
  glm::vec3 normal{0.0f};

 private:
  const QueryFilter& filter_;
};

/// The nearest accepted collider met by a swept shape.
class NearestSweepResult : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit NearestSweepResult(const QueryFilter& filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

  ColliderRecord* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};

 private:
  const QueryFilter& filter_;
};

/// Every accepted collider a probe object touches (distance 0 or less).
class TouchingResult : public btCollisionWorld::ContactResultCallback {
 public:
  TouchingResult(const QueryFilter& filter, const btCollisionObject& probe) : filter_(filter), probe_(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                           const btCollisionObjectWrapper* wrap1, int part1, int index1) override;

  std::vector<ColliderRecord*> colliders;  // may repeat

 private:
  const QueryFilter& filter_;
  const btCollisionObject& probe_;
};

}  // namespace engine::physics_detail
