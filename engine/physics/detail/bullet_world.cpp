#include "engine/physics/detail/bullet_world.h"

namespace engine::physics_detail {
namespace {
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
}

BulletWorld::BulletWorld() {
  world_.getPairCache()->setOverlapFilterCallback(&rules_);
  // Static colliders are many and rarely move: the sync refreshes the bounds of those that do.
  world_.setForceUpdateAllAabbs(false);
  // A moving object's bounds in the broadphase reach half its size ahead of it, so that a car
  // refreshes its place in the tree (and looks for new pairs) every few steps, not every one.
  // Contacts stay exact: only the broadphase's margin grows.
  broadphase_.m_prediction = 1.0f;
  world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

void BulletWorld::add(btCollisionObject& object) { world_.addCollisionObject(&object, kAllGroups, kAllGroups); }
void BulletWorld::add(btRigidBody& body) { world_.addRigidBody(&body, kAllGroups, kAllGroups); }
void BulletWorld::remove(btCollisionObject& object) { world_.removeCollisionObject(&object); }
void BulletWorld::remove(btRigidBody& body) { world_.removeRigidBody(&body); }

}  // namespace engine::physics_detail
