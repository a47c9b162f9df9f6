/*
 * Builds a Bullet constraint from a joint's settings, adds it to the world and later tells whether
 * the solver switched it off. The record owns the constraint and its feedback while Bullet holds
 * plain pointers to them, so a constraint leaves the world before it is freed, and its feedback
 * goes last. jointJustBroke reads both and must come before unlinkJoint.
 */
#include "engine/physics/detail/joint_links.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/physics_joint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <glm/gtx/quaternion.hpp>

namespace engine::physics_detail {
namespace {

Pose objectPose(const SceneObject& object) { return {object.transform().position(), object.transform().rotation()}; }

/// The joint's frame (anchor, with Z along the hinge axis) in the joint object's axes.
btTransform jointFrame(const PhysicsJoint& joint) {
  // An axis too short to normalise falls back to X. Bullet's hinge turns about its frame's Z,
  // hence the rotation from Z.
  glm::vec3 axis = glm::length(joint.axis) > 1e-6f ? glm::normalize(joint.axis) : glm::vec3(1, 0, 0);
  glm::quat alongAxis = glm::rotation(glm::vec3(0, 0, 1), axis);
  return toBullet(Pose{joint.anchor * joint.object().transform().lossyScale(), alongAxis});
}

std::unique_ptr<btTypedConstraint> makeConstraint(const PhysicsJoint& joint, btRigidBody& a, btRigidBody& b) {
  // Frames: the joint's frame in the world, expressed in each body's frame as they stand now.
  btTransform world = toBullet(objectPose(joint.object())) * jointFrame(joint);
  // Both frames name the same place at this moment, so the joint starts without error: with
  // unrotated bodies at x = 0 and x = 2 and the anchor at x = 1, inA sits at 1 and inB at -1.
  btTransform inA = a.getWorldTransform().inverse() * world;
  btTransform inB = b.getWorldTransform().inverse() * world;
  if (joint.kind == "hinge") return std::make_unique<btHingeConstraint>(a, b, inA, inB);
  if (joint.kind != "fixed") {
    logError("PhysicsJoint.kind \"{}\" is neither \"fixed\" nor \"hinge\"; holding it fixed ({})", joint.kind,
             joint.scene().describe(joint));
  }
  return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace

void linkJoint(JointRecord& joint, BodyRecord& a, BodyRecord* b, BulletWorld& world, float stepSeconds) {
  btRigidBody& other = b != nullptr ? *b->rigid : btTypedConstraint::getFixedBody();
  joint.constraint = makeConstraint(*joint.joint, *a.rigid, other);
  joint.feedback = std::make_unique<btJointFeedback>();
  joint.constraint->setJointFeedback(joint.feedback.get());
  joint.constraint->enableFeedback(true);
  float breakForce = joint.joint->breakForce;
  // At 600 N and steps of 1/60 s the threshold is 10 N s. A break force of 0 or less leaves
  // Bullet's default, which is infinite.
  if (breakForce > 0.0f) joint.constraint->setBreakingImpulseThreshold(breakForce * stepSeconds);
  joint.bodyA = &a;
  joint.bodyB = b;
  world.dynamics().addConstraint(joint.constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void unlinkJoint(JointRecord& joint, BulletWorld& world) {
  if (joint.constraint) world.dynamics().removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  joint.feedback.reset();
  joint.bodyA = nullptr;
  joint.bodyB = nullptr;
}

// Stays true until the joint is unlinked, and leaves `force` alone when false.
bool jointJustBroke(const JointRecord& joint, float stepSeconds, float& force) {
  if (!joint.constraint || joint.constraint->isEnabled()) return false;
  // The solver breaks on one row's impulse; report the larger of that and the linear load.
  float rowForce = std::abs(joint.constraint->getAppliedImpulse()) / stepSeconds;
  float linearForce = joint.feedback ? joint.feedback->m_appliedForceBodyA.length() : 0.0f;
  force = std::max(rowForce, linearForce);
  return true;
}

}  // namespace engine::physics_detail
