/*
 * Judges a pair of Bullet objects by the records behind them: the filter first honours what each
 * object itself refuses to collide with, then asks pairAllowed.
 */
#include "engine/physics/detail/pair_rules.h"

#include "engine/physics/detail/records.h"

namespace engine::physics_detail {
namespace {

bool isTrigger(const ObjectOwner* owner) {
  return owner->kind == ObjectOwner::Kind::Collider && static_cast<const ColliderRecord*>(owner)->trigger;
}

}  // namespace

bool pairAllowed(const ObjectOwner* a, const ObjectOwner* b) {
  if (a == nullptr || b == nullptr) return true;
  const BodyRecord* bodyA = bodyOf(a);
  const BodyRecord* bodyB = bodyOf(b);
  if (bodyA != nullptr && bodyA == bodyB) return false;
  for (const ObjectOwner* side : {a, b}) {
    if (side->kind == ObjectOwner::Kind::Body && static_cast<const BodyRecord*>(side)->solids.empty()) return false;
  }
  // A trigger on a kinematic body pairs with a static wall here, while that body's solids are
  // turned away from the same wall below, as neither side is dynamic.
  if (isTrigger(a) || isTrigger(b)) return bodyA != nullptr || bodyB != nullptr;
  return (bodyA != nullptr && bodyA->isDynamic()) || (bodyB != nullptr && bodyB->isDynamic());
}

bool PairRules::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* object0 = static_cast<btCollisionObject*>(proxy0->m_clientObject);
  auto* object1 = static_cast<btCollisionObject*>(proxy1->m_clientObject);
  // Each object knows only its own list of partners to ignore, so both are asked.
  if (!object0->checkCollideWith(object1) || !object1->checkCollideWith(object0)) return false;
  return pairAllowed(ownerOf(object0), ownerOf(object1));
}

}  // namespace engine::physics_detail
