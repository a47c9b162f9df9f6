/*
 * Connects the body component to its Bullet rigid body. Enabling and disabling add it to and
 * remove it from the scene's PhysicsWorld. The velocity setters and force methods fetch the record
 * through readyBody and do nothing for a kinematic body, while the getters read record_ directly
 * and fall back to zero or false outside the world. Position and rotation go to the object's
 * transform first, then storePose copies them into Bullet.
 */
#include "engine/physics/physics_body.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/detail/records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rotation_math.h"

#include <algorithm>

namespace engine {

using namespace physics_detail;

RAMPAGE_COMPONENT(PhysicsBody) {
  d.field("mass", &PhysicsBody::mass);
  d.field("useGravity", &PhysicsBody::useGravity);
  d.field("isKinematic", &PhysicsBody::isKinematic);
  d.field("drag", &PhysicsBody::drag);
  d.field("angularDrag", &PhysicsBody::angularDrag);
  d.field("freezeRotationX", &PhysicsBody::freezeRotationX);
  d.field("freezeRotationY", &PhysicsBody::freezeRotationY);
  d.field("freezeRotationZ", &PhysicsBody::freezeRotationZ);
}

namespace {

/// The Bullet body when it is dynamic and in the world: forces and velocities apply.
btRigidBody* dynamicRigid(BodyRecord* record) {
  if (record == nullptr || !record->isDynamic()) return nullptr;
  return record->rigid.get();
}

void storePose(BodyRecord* record, const Transform& transform) {
  if (record == nullptr || !record->inWorld) return;
  Pose pose{transform.position(), transform.rotation()};
  btRigidBody& rigid = *record->rigid;
  rigid.setWorldTransform(toBullet(pose));
  if (record->isDynamic()) {
    // A kinematic body measures its speed from where it stood at the last step; leave that.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // Bullet does not move a sleeping body, and forcing activation also restarts its rest timer.
    rigid.activate(true);
    record->scenePose = pose;
  }
}

}  // namespace

PhysicsWorld* PhysicsBody::world() const { return scene().trySystem<PhysicsWorld>(); }

void PhysicsBody::onEnabled() { PhysicsWorld::of(scene()).addBody(*this); }

void PhysicsBody::onDisabled() {
  if (PhysicsWorld* w = world()) w->removeBody(*this);
}

bool PhysicsBody::isAsleep() const {
  // A body that only wants to sleep still counts as awake.
  return record_ != nullptr && record_->inWorld && record_->rigid->getActivationState() == ISLAND_SLEEPING;
}

glm::vec3 PhysicsBody::velocity() const {
  return record_ != nullptr && record_->inWorld ? toGlm(record_->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

glm::vec3 PhysicsBody::angularVelocity() const {
  return record_ != nullptr && record_->inWorld ? toGlm(record_->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsBody::setVelocity(glm::vec3 metresPerSecond) {
  PhysicsWorld* w = world();
  if (btRigidBody* rigid = w ? dynamicRigid(w->readyBody(*this)) : nullptr) {
    rigid->setLinearVelocity(toBullet(metresPerSecond));
    rigid->activate(true);
  }
}

void PhysicsBody::setAngularVelocity(glm::vec3 radiansPerSecond) {
  PhysicsWorld* w = world();
  if (btRigidBody* rigid = w ? dynamicRigid(w->readyBody(*this)) : nullptr) {
    // Bullet stores the given spin as it is, so the angular factor masks it here: (1, 2, 3) with
    // factor (1, 0, 1) becomes (1, 0, 3).
    rigid->setAngularVelocity(toBullet(radiansPerSecond) * rigid->getAngularFactor());
    rigid->activate(true);
  }
}

void PhysicsBody::addForce(glm::vec3 force, ForceKind kind) {
  PhysicsWorld* w = world();
  btRigidBody* rigid = w ? dynamicRigid(w->readyBody(*this)) : nullptr;
  if (rigid == nullptr) return;
  btVector3 f = toBullet(force);
  switch (kind) {
    case ForceKind::Force: rigid->applyCentralForce(f); break;
    // Multiplying by mass cancels Bullet's later division: 3 on a mass of 2 applies force 6 and
    // still accelerates by 3.
    case ForceKind::Acceleration: rigid->applyCentralForce(f * rigid->getMass()); break;
    case ForceKind::Impulse: rigid->applyCentralImpulse(f); break;
    case ForceKind::VelocityChange:
      // Mass plays no part, and the linear factor is applied by hand because setLinearVelocity
      // does not.
      rigid->setLinearVelocity(rigid->getLinearVelocity() + f * rigid->getLinearFactor());
      break;
  }
  rigid->activate(true);
}

void PhysicsBody::addExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                    ForceKind kind) {
  PhysicsWorld* w = world();
  btRigidBody* rigid = w ? dynamicRigid(w->readyBody(*this)) : nullptr;
  if (rigid == nullptr) return;
  btVector3 low, high;
  rigid->getAabb(low, high);
  glm::vec3 nearest = glm::clamp(position, toGlm(low), toGlm(high));
  float distance = glm::distance(nearest, position);
  if (radius > 0.0f && distance > radius) return;
  // Strength falls linearly with the distance to the bounding box: force 100, radius 10 and
  // distance 4 give 60. A position inside the box gets full force, and a radius of zero or less
  // removes both cutoff and falloff.
  float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  glm::vec3 centre = (toGlm(low) + toGlm(high)) * 0.5f;
  // The modifier lowers the source for the direction only; with the centre 2 to the side at equal
  // height, a modifier of 2 pushes 45 degrees upwards.
  glm::vec3 away = centre - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  glm::vec3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(direction * (force * falloff), kind);
}

void PhysicsBody::setRotation(glm::quat worldRotation) {
  object().transform().setRotation(worldRotation);
  storePose(record_, object().transform());
}

void PhysicsBody::setPosition(glm::vec3 worldPosition) {
  object().transform().setPosition(worldPosition);
  storePose(record_, object().transform());
}

glm::quat PhysicsBody::rotateTowards(glm::quat target, float maxDegrees) {
  // The qualifier reaches the free function, which this method's name hides.
  glm::quat next = engine::rotateTowards(object().transform().rotation(), target, maxDegrees);
  setRotation(next);
  return next;
}

}  // namespace engine
