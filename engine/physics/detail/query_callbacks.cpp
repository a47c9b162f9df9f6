/*
 * Filters Bullet's query candidates in two stages: needsCollision turns away whole objects by
 * their owner record, then addSingleResult finds the collider behind a hit and puts it through
 * queryAccepts. Ray and sweep results keep one hit and shrink m_closestHitFraction with it, while
 * the touching result appends to a list. Each result holds its filter by reference, so the filter
 * must outlive the query.
 */
#include "engine/physics/detail/query_callbacks.h"

#include "engine/physics/collider.h"

namespace engine::physics_detail {
namespace {

/// True when `object` is in the filter's ignored subtree (which must be set).
bool isIgnored(const QueryFilter& filter, const SceneObject& object) {
  return &object == filter.ignore || object.isDescendantOf(*filter.ignore);
}

/// Whole Bullet objects that can be turned away before Bullet looks at their shapes.
bool objectMayPass(const QueryFilter& filter, btBroadphaseProxy* proxy) {
  ObjectOwner* owner = ownerOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
  if (owner == nullptr) return false;
  if (owner->kind == ObjectOwner::Kind::Collider) return queryAccepts(filter, *static_cast<ColliderRecord*>(owner));
  // Only bodies get here, and a body's children all have `body` set, so queryAccepts would refuse
  // each of them anyway.
  if (filter.staticOnly) return false;
  // A body: its children are judged one by one, unless the whole body is ignored (its
  // colliders are all on its object or below it), as a character's own body is by its rays.
  return !(filter.ignore != nullptr && isIgnored(filter, static_cast<BodyRecord*>(owner)->body->object()));
}

// Bullet passes a compound's child index in m_triangleIndex; -1 means no child was named.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

}  // namespace

bool queryAccepts(const QueryFilter& filter, const ColliderRecord& record) {
  if (record.trigger && !filter.includeTriggers) return false;
  // Static means having no body at all, so colliders of kinematic bodies are refused too.
  if (filter.staticOnly && record.body != nullptr) return false;
  if ((layerBit(record.collider->layer) & filter.layers) == 0) return false;
  return !(filter.ignore != nullptr && isIgnored(filter, record.collider->object()));
}

bool NearestRayResult::needsCollision(btBroadphaseProxy* proxy) const { return objectMayPass(filter_, proxy); }

btScalar NearestRayResult::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  ColliderRecord* hit = colliderOf(ownerOf(result.m_collisionObject), childIndexOf(result.m_localShapeInfo));
  // Returning the fraction unchanged keeps a refused collider from hiding what lies behind it:
  // refused at 0.3 with the limit still 1.0, a hit at 0.6 can still count.
  if (hit == nullptr || !queryAccepts(filter_, *hit)) return m_closestHitFraction;
  collider = hit;
  // No comparison is needed, as Bullet reports only hits nearer than this fraction.
  m_closestHitFraction = result.m_hitFraction;
  m_collisionObject = result.m_collisionObject;
  btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                   : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  normal = toGlm(n.normalized());
  return result.m_hitFraction;
}

bool NearestSweepResult::needsCollision(btBroadphaseProxy* proxy) const { return objectMayPass(filter_, proxy); }

btScalar NearestSweepResult::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  ColliderRecord* hit = colliderOf(ownerOf(result.m_hitCollisionObject), childIndexOf(result.m_localShapeInfo));
  if (hit == nullptr || !queryAccepts(filter_, *hit)) return m_closestHitFraction;
  collider = hit;
  m_closestHitFraction = result.m_hitFraction;
  point = toGlm(result.m_hitPointLocal);
  btVector3 n = normalInWorldSpace
                    ? result.m_hitNormalLocal
                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  normal = toGlm(n.normalized());
  return result.m_hitFraction;
}

bool TouchingResult::needsCollision(btBroadphaseProxy* proxy) const { return objectMayPass(filter_, proxy); }

btScalar TouchingResult::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                                         const btCollisionObjectWrapper* wrap1, int, int index1) {
  if (point.getDistance() > 0.0f) return 0.0f;
  // Bullet may hand over the pair in either order, and the child index must come from the side
  // that is not the probe.
  bool probeIsFirst = wrap0->getCollisionObject() == &probe_;
  const btCollisionObject* other = probeIsFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
  ColliderRecord* hit = colliderOf(ownerOf(other), probeIsFirst ? index1 : index0);
  // Runs per contact point, so a box touching at four points is listed four times.
  if (hit != nullptr && queryAccepts(filter_, *hit)) colliders.push_back(hit);
  return 0.0f;
}

}  // namespace engine::physics_detail
