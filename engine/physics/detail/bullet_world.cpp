#include "engine/physics/detail/bullet_world.h"

namespace engine::physics_detail {
namespace {
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
}

void AwakeOnlyDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  // Bullet's own loop, with the bodies asleep left out.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
    body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

btDefaultCollisionConstructionInfo BulletWorld::poolSizes() {
  // Bullet's defaults (4,096 contact manifolds and as many pair algorithms) make each world
  // write over 4 MB up front, most of a level's physics memory and about a thousand page
  // faults at every level start. The busiest level keeps well under a hundred manifolds;
  // past the pools Bullet takes each one from the heap, which changes nothing but where
  // they live.
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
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
