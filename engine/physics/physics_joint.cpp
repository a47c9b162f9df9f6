/*
 * Registers the joint's fields under their names, and forwards enabling and disabling to the
 * physics world, which makes and drops the joint's record.
 */
#include "engine/physics/physics_joint.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine {

RAMPAGE_COMPONENT(PhysicsJoint) {
  d.field("kind", &PhysicsJoint::kind);
  d.field("connectedBody", &PhysicsJoint::connectedBody);
  d.field("anchor", &PhysicsJoint::anchor);
  d.field("axis", &PhysicsJoint::axis);
  d.field("breakForce", &PhysicsJoint::breakForce);
}

void PhysicsJoint::onEnabled() { PhysicsWorld::of(scene()).addJoint(*this); }

void PhysicsJoint::onDisabled() {
  // The scene may have no physics world here; then there is nothing to leave.
  if (auto* world = scene().trySystem<PhysicsWorld>()) world->removeJoint(*this);
}

}  // namespace engine
