// Ray casts, sphere casts and sphere overlaps (physics_world.h).

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/query_callbacks.h"
#include "engine/physics/detail/scene_sync.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {

// Far enough for any level; keeps Bullet's arithmetic away from infinities.
constexpr float kLongestQuery = 1e5f;

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The unit direction and the usable length, or false when the query asks for nothing.
bool prepareCast(glm::vec3 origin, glm::vec3& direction, float& maxDistance) {
  float length = glm::length(direction);
  // The negated comparisons also turn away NaN: a NaN length or distance fails both tests and the
  // cast is refused. An infinite maxDistance passes here and is cut to kLongestQuery below.
  if (!finite(origin) || !finite(direction) || !(length > 1e-9f) || !(maxDistance > 0.0f)) return false;
  // Callers pass their own copies by reference, so from here on a fraction of the cast times
  // maxDistance is metres. Direction (0, 0, 4) with maxDistance 20 becomes (0, 0, 1) and still
  // reaches 20 m, not 80.
  direction /= length;
  maxDistance = std::min(maxDistance, kLongestQuery);
  return true;
}

// `record.collider` must still be alive, since its object is read here. A static collider has no
// body record and gives a null `body`.
RayHit hitOn(ColliderRecord& record, glm::vec3 point, glm::vec3 normal, float distance) {
  RayHit hit;
  hit.collider = record.collider;
  hit.body = record.body != nullptr ? record.body->body : nullptr;
  hit.object = &record.collider->attachedObject();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

// Only spheres are placed with this, and a sphere looks the same however it is turned, so the
// identity rotation will do.
btTransform at(glm::vec3 position) { return btTransform(btQuaternion::getIdentity(), toBullet(position)); }

}  // namespace

void PhysicsWorld::syncWithScene() {
  syncAll(*state_, Clock::kFixedStep);
  // Stamping the frame is what lets syncForQuery skip the full comparison for the rest of it.
  state_->syncedFrame = scene_.runtime().clock().frameCount();
}

void PhysicsWorld::syncForQuery() {
  // Fields once a frame: thousands of rays in one frame should not walk every collider each
  // time. Moves are queued as they happen, so later queries of the frame see them too.
  if (state_->structureDirty || state_->syncedFrame != scene_.runtime().clock().frameCount()) {
    syncWithScene();
  } else if (!state_->queue.empty()) {
    syncQueued(*state_, Clock::kFixedStep);
  }
}

std::optional<RayHit> PhysicsWorld::rayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            const QueryFilter& filter) {
  // Checked before the sync, so a cast that can meet nothing does not pay for one.
  if (!prepareCast(origin, direction, maxDistance)) return std::nullopt;
  syncForQuery();
  return castPreparedRay(origin, direction, maxDistance, filter);
}

std::optional<RayHit> PhysicsWorld::rayCastAsIs(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                const QueryFilter& filter) {
  if (!prepareCast(origin, direction, maxDistance)) return std::nullopt;
  return castPreparedRay(origin, direction, maxDistance, filter);
}

std::optional<RayHit> PhysicsWorld::castPreparedRay(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                    const QueryFilter& filter) {
  NearestRayResult result(filter);
  state_->bullet.dynamics().rayTest(toBullet(origin), toBullet(origin + direction * maxDistance), result);
  if (result.collider == nullptr) return std::nullopt;
  // Bullet gives the hit as a fraction of the segment from start to end: 0.25 of a 20 m ray is 5
  // m.
  float distance = result.m_closestHitFraction * maxDistance;
  return hitOn(*result.collider, origin + direction * distance, result.normal, distance);
}

std::optional<RayHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                               const QueryFilter& filter) {
  // A radius of zero, below zero or NaN falls back to a plain ray.
  if (!(radius > 0.0f)) return rayCast(origin, direction, maxDistance, filter);
  if (!prepareCast(origin, direction, maxDistance)) return std::nullopt;
  syncForQuery();
  btSphereShape probe(std::min(radius, kLongestQuery));
  NearestSweepResult result(filter);
  state_->bullet.dynamics().convexSweepTest(&probe, at(origin), at(origin + direction * maxDistance), result);
  if (result.collider == nullptr) return std::nullopt;
  // The distance is how far the sphere's centre travelled, not how far `point` lies from the
  // origin: a 0.5 m sphere sent straight at a wall 10 m away reports about 9.5.
  return hitOn(*result.collider, result.point, result.normal, result.m_closestHitFraction * maxDistance);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, const QueryFilter& filter) {
  if (!finite(center) || !(radius > 0.0f)) return {};
  syncForQuery();
  btSphereShape shape(std::min(radius, kLongestQuery));
  // The probe is never added to the world; it lives for this call only, and borrows `shape`, which
  // must outlast it.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(at(center));
  TouchingResult result(filter, probe);
  state_->bullet.dynamics().contactTest(&probe, result);
  auto byId = [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; };
  // A collider may be listed more than once, and std::unique removes only neighbours, so the sort
  // must come first: ids 7, 3, 7 become 3, 7, 7 and then 3, 7. Sorting by id rather than by
  // address also keeps the order the same from run to run.
  std::sort(result.colliders.begin(), result.colliders.end(), byId);
  result.colliders.erase(std::unique(result.colliders.begin(), result.colliders.end()), result.colliders.end());
  std::vector<Collider*> found;
  for (ColliderRecord* record : result.colliders) found.push_back(record->collider);
  return found;
}

}  // namespace engine
