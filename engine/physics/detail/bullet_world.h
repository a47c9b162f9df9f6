#pragma once
// The Bullet objects behind one physics world, wired the way the engine needs them: our pair
// rules in the broadphase, bounds refreshed only for objects that move, and memory pools
// sized for a level rather than Bullet's defaults.

#include "engine/physics/detail/pair_rules.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class BulletWorld {
 public:
  BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& dynamics() { return world_; }
  const btDiscreteDynamicsWorld& dynamics() const { return world_; }
  btCollisionDispatcher& dispatcher() { return dispatcher_; }

  /// Adds an object with the all-pass group and mask: PairRules decides.
  void add(btCollisionObject& object);
  void add(btRigidBody& body);
  void remove(btCollisionObject& object);
  void remove(btRigidBody& body);

 private:
  static btDefaultCollisionConstructionInfo poolSizes();

  PairRules rules_;
  btDefaultCollisionConfiguration configuration_{poolSizes()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine::physics_detail
