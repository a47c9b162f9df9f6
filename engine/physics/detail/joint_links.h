#pragma once
// Bullet constraints for PhysicsJoint components. Bullet's solver only switches a constraint
// off when it takes more than its breaking impulse; the world looks for that switch after
// each step, reports it once and drops the constraint.

#include "engine/physics/detail/records.h"

namespace engine::physics_detail {

class BulletWorld;

/// Builds the constraint between `a` and `b` (null: the world) as the joint asks.
/// `stepSeconds` turns the break force into Bullet's per-step impulse.
void linkJoint(JointRecord& joint, BodyRecord& a, BodyRecord* b, BulletWorld& world, float stepSeconds);
/// Takes the constraint out of the world, if it has one.
void unlinkJoint(JointRecord& joint, BulletWorld& world);
/// True when Bullet broke the constraint in the last step; `force` gets the force (N).
bool jointJustBroke(const JointRecord& joint, float stepSeconds, float& force);

}  // namespace engine::physics_detail
