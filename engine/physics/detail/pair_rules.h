#pragma once
// Which pairs of Bullet objects the broadphase keeps. Bullet's own groups leave kinematic
// and static objects out of each other's way, which would hide a kinematic trigger (a
// character's attack volume) from the static buildings it touches. So every object joins
// with the same group and mask, and this filter decides instead:
//   - never two colliders of one body, never a body with no solid collider;
//   - a pair with a trigger: when at least one side moves with a body;
//   - two solid sides: when at least one is a dynamic body.
// The filter runs when a pair first appears; an object whose role changes is taken out of
// the world and put back, so that its pairs are judged again.

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

struct ObjectOwner;

/// The rule above, for two owners (null owners always pair).
bool pairAllowed(const ObjectOwner* a, const ObjectOwner* b);

class PairRules : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine::physics_detail
