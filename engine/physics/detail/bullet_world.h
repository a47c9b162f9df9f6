#pragma once
// The Bullet objects behind one physics world, wired the way the engine needs them: our pair
// rules in the broadphase, bounds refreshed only for objects that move, and memory pools
// sized for a level rather than Bullet's defaults.

#include "engine/physics/detail/pair_rules.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

/// Bullet's dynamics world, less the motion prediction of bodies asleep. Bullet predicts
/// every dynamic body at each step, asleep or not; a body asleep has no velocity (Bullet
/// zeroes it when the body falls asleep, and whatever sets one wakes it), so the prediction
/// only writes its pose, rounded, into its interpolation pose, which nothing reads before the
/// body is awake and predicted again. Levels keep tens of props asleep for most of a run.
class AwakeOnlyDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
};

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
  AwakeOnlyDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine::physics_detail
