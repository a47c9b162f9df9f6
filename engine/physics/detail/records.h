#pragma once
// The world's records of its colliders, bodies and joints: which Bullet objects stand for
// each component, and what they were last built and synced from, so that changes to fields
// can be found by comparison (moves are queued: object_watches.h).

#include "engine/physics/collider_shape.h"
#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/physics_body.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class PhysicsJoint;
}  // namespace engine

namespace engine::physics_detail {

/// Ids order everything the world reports; they come from one counter for the whole
/// process, so a collider that moves to another scene keeps a unique one.
std::uint64_t nextPhysicsId();

/// What a Bullet object's user pointer points at.
struct ObjectOwner {
  enum class Kind { Collider, Body };
  explicit ObjectOwner(Kind k) : kind(k) {}
  Kind kind;
};

struct BodyRecord;

struct ColliderRecord : ObjectOwner {
  ColliderRecord(Collider& c, std::uint64_t i) : ObjectOwner(Kind::Collider), collider(&c), id(i) {}
  Collider* collider;
  std::uint64_t id;

  bool built = false;
  BodyRecord* body = nullptr;  // the body it moves with; null: static
  bool trigger = false;
  ShapeSpec spec;
  glm::vec3 scale{1.0f};
  float friction = -1.0f;
  float bounciness = -1.0f;
  std::unique_ptr<btCollisionShape> shape;
  // Statics and triggers stand alone; a body's solid colliders are children of its compound.
  std::unique_ptr<btCollisionObject> standalone;
  int childIndex = -1;
  Pose pose;  // standalone: in the world; child: relative to the body's object
  bool poseKnown = false;
  // What `pose` was derived from: the world versions of the collider's object and of its
  // body's object, and the collider's centre. While they stand, the pose does too.
  std::uint64_t poseObjectVersion = 0;
  std::uint64_t poseBodyVersion = 0;
  glm::vec3 poseCenter{0.0f};
  // The body found for the object, and the object's version and the world's body count
  // changes when it was looked up: a new parent or a body coming or going asks again.
  BodyRecord* foundBody = nullptr;
  std::uint64_t foundForVersion = 0;
  std::uint64_t foundForBodyChanges = 0;
  bool queued = false;  // on the sync queue: new, or its object may have moved (sync_queue.h)
  // The step whose reading last found it holding a contact point with a solid (sleeper_wakes.h).
  long touchedAtStep = -1;
};

/// A body's settings as last applied to Bullet.
struct BodySettings {
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  glm::bvec3 frozen{false};
  bool operator==(const BodySettings&) const = default;
};

struct BodyRecord : ObjectOwner {
  BodyRecord(PhysicsBody& b, std::uint64_t i) : ObjectOwner(Kind::Body), body(&b), id(i) {}
  PhysicsBody* body;
  std::uint64_t id;

  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderRecord*> solids;  // compound children, by collider id
  // Shapes of colliders that left: the old compound points at them until it is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  bool compoundDirty = true;
  bool inWorld = false;
  bool settingsApplied = false;
  BodySettings applied;
  Pose scenePose;  // the object's pose as the world last set or saw it
  bool scenePoseKnown = false;
  std::uint64_t scenePoseVersion = 0;  // the object's world version when scenePose was taken
  glm::vec3 velocityBeforeStep{0.0f};
  bool queued = false;  // on the sync queue: new, or its object may have moved (sync_queue.h)

  bool isDynamic() const { return !applied.isKinematic; }
};

struct JointRecord {
  JointRecord(PhysicsJoint& j, std::uint64_t i) : joint(&j), id(i) {}
  PhysicsJoint* joint;
  std::uint64_t id;
  std::unique_ptr<btTypedConstraint> constraint;
  std::unique_ptr<btJointFeedback> feedback;
  BodyRecord* bodyA = nullptr;
  BodyRecord* bodyB = nullptr;   // null: the world
  bool heldAnotherBody = false;  // once linked to a body, never falls back to the world
};

/// The owner of a Bullet object, from its user pointer.
inline ObjectOwner* ownerOf(const btCollisionObject* object) {
  return object ? static_cast<ObjectOwner*>(object->getUserPointer()) : nullptr;
}
/// The body a Bullet object moves with, if any.
BodyRecord* bodyOf(const ObjectOwner* owner);
/// The collider a hit on `owner` means; `childIndex` picks the child of a body's compound.
ColliderRecord* colliderOf(ObjectOwner* owner, int childIndex);

}  // namespace engine::physics_detail
