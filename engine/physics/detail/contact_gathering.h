#pragma once
// Reads Bullet's contact manifolds after a step into samples for the ContactTracker.

#include "engine/physics/detail/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::physics_detail {

/// Every contact point Bullet holds, as a sample naming the two colliders, into `samples`
/// (emptied first: the world keeps one vector from step to step instead of allocating).
void gatherTouches(btCollisionDispatcher& dispatcher, std::vector<TouchSample>& samples);

}  // namespace engine::physics_detail
