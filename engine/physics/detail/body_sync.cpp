// The body and joint half of the scene sync (scene_sync.h).

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/joint_links.h"
#include "engine/physics/detail/scene_sync.h"
#include "engine/physics/detail/sleeper_wakes.h"
#include "engine/physics/physics_joint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics_detail {
namespace {

Pose objectPose(const SceneObject& object) { return {object.transform().position(), object.transform().rotation()}; }

float finiteAtLeast(float value, float least, float fallback) {
  return std::isfinite(value) ? std::max(value, least) : fallback;
}

BodySettings wantedSettings(const PhysicsBody& b) {
  BodySettings s;
  s.mass = finiteAtLeast(b.mass, 1e-3f, 1.0f);
  s.useGravity = b.useGravity;
  s.isKinematic = b.isKinematic;
  s.drag = finiteAtLeast(b.drag, 0.0f, 0.0f);
  s.angularDrag = finiteAtLeast(b.angularDrag, 0.0f, 0.0f);
  s.frozen = {b.freezeRotationX, b.freezeRotationY, b.freezeRotationZ};
  return s;
}

void takeOut(WorldState& world, BodyRecord& b) {
  if (!b.inWorld) return;
  world.bullet.remove(*b.rigid);
  b.inWorld = false;
}

void rebuildCompound(WorldState& world, BodyRecord& b) {
  takeOut(world, b);  // its pairs are judged again with the new children
  auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/b.solids.size() > 8);
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    compound->addChildShape(toBullet(b.solids[i]->pose), b.solids[i]->shape.get());
    b.solids[i]->childIndex = static_cast<int>(i);
  }
  if (!b.rigid) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get());
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserPointer(static_cast<ObjectOwner*>(&b));
  } else {
    b.rigid->setCollisionShape(compound.get());
  }
  b.compound = std::move(compound);
  b.retiredShapes.clear();
  b.compoundDirty = false;
  b.settingsApplied = false;  // inertia and material follow the children
}

/// A body with several solid colliders slides like its slipperiest and bounces like its
/// bounciest: Bullet keeps one material per body.
void applyMaterial(BodyRecord& b) {
  float friction = 0.5f;
  float bounciness = 0.0f;
  if (!b.solids.empty()) {
    friction = b.solids.front()->collider->friction;
    for (const ColliderRecord* solid : b.solids) {
      friction = std::min(friction, solid->collider->friction.get());
      bounciness = std::max(bounciness, solid->collider->bounciness.get());
    }
  }
  b.rigid->setFriction(std::max(friction, 0.0f));
  b.rigid->setRestitution(std::clamp(bounciness, 0.0f, 1.0f));
}

void applyMass(BodyRecord& b, const BodySettings& s) {
  btRigidBody& rigid = *b.rigid;
  if (s.isKinematic) {
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(s.mass, inertia);
    rigid.setMassProps(s.mass, inertia);
  }
  int flags = rigid.getCollisionFlags();
  flags =
      s.isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  rigid.updateInertiaTensor();
}

void applySettings(WorldState& world, BodyRecord& b, const BodySettings& s) {
  bool roleChanged = !b.settingsApplied || s.isKinematic != b.applied.isKinematic;
  if (roleChanged) takeOut(world, b);  // kinematic and dynamic bodies pair differently
  applyMass(b, s);
  btRigidBody& rigid = *b.rigid;
  rigid.setDamping(1.0f - std::exp(-s.drag), 1.0f - std::exp(-s.angularDrag));
  rigid.setAngularFactor(btVector3(s.frozen.x ? 0.0f : 1.0f, s.frozen.y ? 0.0f : 1.0f, s.frozen.z ? 0.0f : 1.0f));
  int flags = rigid.getFlags();
  rigid.setFlags(s.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  rigid.setGravity(s.useGravity ? world.bullet.dynamics().getGravity() : btVector3(0, 0, 0));
  if (roleChanged) {
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
  }
  applyMaterial(b);
  b.applied = s;
  b.settingsApplied = true;
}

void putIn(WorldState& world, BodyRecord& b, const Pose& pose) {
  btRigidBody& rigid = *b.rigid;
  rigid.setWorldTransform(toBullet(pose));
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
  world.bullet.add(rigid);
  // Bullet puts mass-0 bodies to sleep on entry; a kinematic one must stay awake to move.
  rigid.forceActivationState(b.applied.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rigid.activate(true);
  if (b.applied.useGravity && !b.applied.isKinematic) rigid.setGravity(world.bullet.dynamics().getGravity());
  b.inWorld = true;
  b.scenePose = pose;
  b.scenePoseKnown = true;
}

void syncBodyPose(WorldState& world, BodyRecord& b, const Pose& pose) {
  if (b.scenePoseKnown && pose == b.scenePose) return;
  btRigidBody& rigid = *b.rigid;
  rigid.setWorldTransform(toBullet(pose));
  // A kinematic body keeps its last pose as the start of this step, which gives its speed;
  // a dynamic one was moved by hand and jumps there, from under what slept on it. (What
  // touches a kinematic body never sleeps: Bullet wakes it at every step.)
  if (!b.applied.isKinematic) {
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.activate(true);
    for (const ColliderRecord* solid : b.solids) wakeSleepersTouching(world, *solid);
  }
  world.bullet.dynamics().updateSingleAabb(&rigid);
  b.scenePose = pose;
  b.scenePoseKnown = true;
}

void syncJoint(WorldState& world, JointRecord& j, float stepSeconds) {
  if (j.constraint || j.joint->isBroken()) return;
  BodyRecord* a = bodyFor(world, j.joint->object());
  if (a == nullptr || !a->inWorld) return;  // waits for its body
  BodyRecord* b = nullptr;
  if (const PhysicsBody* other = j.joint->connectedBody.get()) {
    auto it = world.bodyByObject.find(&other->object());
    if (it == world.bodyByObject.end() || !it->second->inWorld) return;  // waits for the other body
    b = it->second;
  } else if (j.heldAnotherBody) {
    return;  // the other body is gone: a link whose neighbour vanished holds nothing
  }
  if (a == b) return;
  linkJoint(j, *a, b, world.bullet, stepSeconds);
  j.heldAnotherBody = b != nullptr;
}

}  // namespace

void syncBody(WorldState& world, BodyRecord& b, bool mayHaveMoved) {
  if (b.compoundDirty || !b.rigid) rebuildCompound(world, b);
  BodySettings wanted = wantedSettings(*b.body);
  if (!b.settingsApplied || !(wanted == b.applied)) applySettings(world, b, wanted);
  if (!mayHaveMoved && b.inWorld && b.scenePoseKnown) return;
  const Transform& transform = b.body->object().transform();
  const std::uint64_t version = transform.worldVersion();
  if (b.inWorld && b.scenePoseKnown && version == b.scenePoseVersion) return;  // not moved since
  Pose pose = objectPose(b.body->object());
  b.inWorld ? syncBodyPose(world, b, pose) : putIn(world, b, pose);
  b.scenePoseVersion = version;
}

void syncAll(WorldState& world, float stepSeconds) {
  const bool onlyQueuedMayHaveChanged = !world.structureDirty && world.bodyChanges == world.syncedBodyChanges &&
                                        world.comparedFieldChanges == physicsFieldChanges();
  if (onlyQueuedMayHaveChanged) {
    syncQueued(world, stepSeconds);  // every record that is not queued stands as it was built
    return;
  }
  world.comparedFieldChanges = physicsFieldChanges();
  syncColliders(world);
  world.queue.bodies.clear();
  for (auto& body : world.bodies) syncBody(world, *body, std::exchange(body->queued, false));
  for (auto& joint : world.joints) syncJoint(world, *joint, stepSeconds);
  world.structureDirty = false;
  world.syncedBodyChanges = world.bodyChanges;
}

void syncQueued(WorldState& world, float stepSeconds) {
  if (world.bodyChanges != world.syncedBodyChanges) {
    syncAll(world, stepSeconds);
    return;
  }
  syncQueuedColliders(world);  // may queue the bodies they join or leave
  for (BodyRecord* body : world.queue.takeBodies()) {
    body->queued = false;
    syncBody(world, *body);
  }
  for (auto& joint : world.joints) syncJoint(world, *joint, stepSeconds);
  world.structureDirty = false;
}

void destroyBody(WorldState& world, BodyRecord& b) {
  for (auto& joint : world.joints) {
    if (joint->bodyA == &b || joint->bodyB == &b) unlinkJoint(*joint, world.bullet);
  }
  for (auto& collider : world.colliders) {
    if (collider->body == &b) detachCollider(world, *collider);
  }
  takeOut(world, b);
  auto mapped = world.bodyByObject.find(&b.body->object());
  if (mapped != world.bodyByObject.end() && mapped->second == &b) world.bodyByObject.erase(mapped);
  ++world.bodyChanges;
  world.structureDirty = true;
}

void detachEverything(WorldState& world) {
  for (auto& joint : world.joints) unlinkJoint(*joint, world.bullet);
  for (auto& collider : world.colliders) detachCollider(world, *collider);
  for (auto& body : world.bodies) takeOut(world, *body);
}

}  // namespace engine::physics_detail
