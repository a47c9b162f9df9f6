// The collider half of the scene sync (scene_sync.h).

#include "engine/physics/collider.h"
#include "engine/physics/detail/scene_sync.h"
#include "engine/physics/detail/shape_factory.h"
#include "engine/physics/detail/sleeper_wakes.h"

#include <algorithm>
#include <utility>

namespace engine::physics_detail {
namespace {

Pose objectPose(const SceneObject& object) { return {object.transform().position(), object.transform().rotation()}; }

Pose colliderWorldPose(const Collider& collider, glm::vec3 scale) {
  const Transform& t = collider.object().transform();
  glm::quat rotation = t.rotation();
  return {t.position() + rotation * (collider.center.get() * scale), rotation};
}

/// Where the collider sits relative to its body's object.
Pose colliderLocalPose(const Collider& collider, const BodyRecord& body, glm::vec3 scale) {
  const SceneObject& bodyObject = body.body->object();
  if (&collider.object() == &bodyObject) return {collider.center.get() * scale, glm::quat(1, 0, 0, 0)};
  return relativeTo(objectPose(bodyObject), colliderWorldPose(collider, scale));
}

void makeStandalone(WorldState& world, ColliderRecord& r, const Pose& pose) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(r.shape.get());
  object->setUserPointer(static_cast<ObjectOwner*>(&r));
  object->setWorldTransform(toBullet(pose));
  if (r.trigger) {
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Awake for ever, so that it meets sleeping bodies and static colliders alike.
    object->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    object->forceActivationState(ISLAND_SLEEPING);
  }
  r.standalone = std::move(object);
  r.pose = pose;
  r.poseKnown = true;
  world.bullet.add(*r.standalone);
}

void joinBody(ColliderRecord& r, BodyRecord& body) {
  auto at = std::lower_bound(body.solids.begin(), body.solids.end(), &r,
                             [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  body.solids.insert(at, &r);
  body.compoundDirty = true;
}

void rebuild(WorldState& world, ColliderRecord& r, BodyRecord* body, const ShapeSpec& spec, glm::vec3 scale) {
  detachCollider(world, r);  // queues the body it leaves
  r.body = body;
  r.trigger = r.collider->isTrigger;
  r.spec = spec;
  r.scale = scale;
  r.shape = buildShape(spec, scale);
  r.friction = -1.0f;  // material goes onto the new object
  r.built = true;
  if (body != nullptr && !r.trigger) {
    r.pose = colliderLocalPose(*r.collider, *body, scale);
    r.poseKnown = true;
    joinBody(r, *body);
    world.queue.add(*body);  // its compound is rebuilt at the body's sync
  } else {
    makeStandalone(world, r, colliderWorldPose(*r.collider, scale));
  }
}

void syncMaterial(ColliderRecord& r) {
  const Collider& c = *r.collider;
  if (c.friction == r.friction && c.bounciness == r.bounciness) return;
  r.friction = c.friction;
  r.bounciness = c.bounciness;
  if (r.standalone) {
    r.standalone->setFriction(std::max(c.friction.get(), 0.0f));
    r.standalone->setRestitution(std::clamp(c.bounciness.get(), 0.0f, 1.0f));
  } else if (r.body != nullptr) {
    r.body->settingsApplied = false;  // a body takes its material from its solids
  }
}

/// True when the collider's object (and its body's object) have not moved and its centre
/// stands since its pose was last taken; else notes what the pose is about to be taken from.
bool poseStands(ColliderRecord& r) {
  const std::uint64_t objectVersion = r.collider->object().transform().worldVersion();
  const std::uint64_t bodyVersion = r.body != nullptr ? r.body->body->object().transform().worldVersion() : 0;
  if (r.poseKnown && objectVersion == r.poseObjectVersion && bodyVersion == r.poseBodyVersion &&
      r.collider->center == r.poseCenter) {
    return true;
  }
  r.poseObjectVersion = objectVersion;
  r.poseBodyVersion = bodyVersion;
  r.poseCenter = r.collider->center;
  return false;
}

void syncStandalonePose(WorldState& world, ColliderRecord& r) {
  if (poseStands(r)) return;
  Pose pose = colliderWorldPose(*r.collider, r.scale);
  if (r.poseKnown && pose == r.pose) return;
  r.pose = pose;
  r.standalone->setWorldTransform(toBullet(pose));
  world.bullet.dynamics().updateSingleAabb(r.standalone.get());
  wakeSleepersTouching(world, r);
}

void syncChildPose(WorldState& world, ColliderRecord& r) {
  if (poseStands(r)) return;
  Pose pose = colliderLocalPose(*r.collider, *r.body, r.scale);
  if (r.poseKnown && pose == r.pose) return;
  r.pose = pose;
  wakeSleepersTouching(world, r);
  r.poseKnown = true;
  BodyRecord& body = *r.body;
  if (body.compoundDirty || !body.compound || r.childIndex < 0) return;  // the rebuild places it
  body.compound->updateChildTransform(r.childIndex, toBullet(pose), /*shouldRecalculateLocalAabb=*/true);
  if (body.rigid) body.rigid->activate(true);
}

/// True when the body found for the collider still stands: no body came or went, and either
/// the body is on the collider's own object (the nearest there can be) or the object has not
/// moved or changed parent since.
bool foundBodyStands(const WorldState& world, const ColliderRecord& r, std::uint64_t version) {
  if (r.foundForBodyChanges != world.bodyChanges) return false;
  if (r.foundBody != nullptr && &r.foundBody->body->object() == &r.collider->object()) return true;
  return r.foundForVersion == version;
}

/// True when the collider is built as it stands: no body came or went, and its role, centre
/// and shape are those it was built with.
bool builtAsItStands(const WorldState& world, const ColliderRecord& r) {
  const Collider& c = *r.collider;
  return r.built && r.poseKnown && r.foundForBodyChanges == world.bodyChanges && c.isTrigger == r.trigger &&
         c.center == r.poseCenter && c.shapeSpec() == r.spec;
}

/// True when a move cannot have changed the collider's place: a solid on its body's own
/// object sits where its centre puts it however the object moves, unless the move changed
/// the object's scale.
bool placeSurvivesMoves(const ColliderRecord& r) {
  return r.body != nullptr && !r.standalone && &r.body->body->object() == &r.collider->object() &&
         r.collider->object().transform().lossyScale() == r.scale;
}

/// `mayHaveMoved`: the record was queued, so its object (or an ancestor) may have moved or
/// changed parent since it was last synced. Otherwise only its fields can have changed.
void syncCollider(WorldState& world, ColliderRecord& r, bool mayHaveMoved) {
  const Collider& c = *r.collider;
  // Most colliders of a level, most steps: only the fields can have changed.
  if (builtAsItStands(world, r) && (!mayHaveMoved || placeSurvivesMoves(r))) {
    syncMaterial(r);
    return;
  }
  glm::vec3 scale = c.object().transform().lossyScale();
  const std::uint64_t version = c.object().transform().worldVersion();
  if (!foundBodyStands(world, r, version)) {
    r.foundBody = bodyFor(world, c.object());
    r.foundForVersion = version;
    r.foundForBodyChanges = world.bodyChanges;
  }
  BodyRecord* body = r.foundBody;
  ShapeSpec spec = c.shapeSpec();
  if (!r.built || body != r.body || c.isTrigger != r.trigger || spec != r.spec || scale != r.scale) {
    rebuild(world, r, body, spec, scale);
  }
  syncMaterial(r);
  r.standalone ? syncStandalonePose(world, r) : syncChildPose(world, r);
}

}  // namespace

BodyRecord* bodyFor(const WorldState& world, const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
    auto it = world.bodyByObject.find(o);
    if (it != world.bodyByObject.end()) return it->second;
  }
  return nullptr;
}

void detachCollider(WorldState& world, ColliderRecord& r) {
  wakeSleepersTouching(world, r);  // what rested on it loses its support
  if (r.standalone) {
    world.bullet.remove(*r.standalone);
    r.standalone.reset();
  }
  if (r.body != nullptr) world.queue.add(*r.body);  // its compound is rebuilt at the body's sync
  if (r.body != nullptr && r.childIndex >= 0) {
    std::erase(r.body->solids, &r);
    r.body->compoundDirty = true;
    if (r.shape) r.body->retiredShapes.push_back(std::move(r.shape));
  } else if (r.body != nullptr) {
    std::erase(r.body->solids, &r);  // joined, not yet placed in a compound
  }
  r.shape.reset();
  r.body = nullptr;
  r.childIndex = -1;
  r.built = false;
  r.poseKnown = false;
  world.structureDirty = true;
}

void syncColliders(WorldState& world) {
  world.queue.colliders.clear();
  for (auto& record : world.colliders) syncCollider(world, *record, std::exchange(record->queued, false));
}

void syncQueuedColliders(WorldState& world) {
  for (ColliderRecord* record : world.queue.takeColliders()) {
    record->queued = false;
    syncCollider(world, *record, /*mayHaveMoved=*/true);
  }
}

}  // namespace engine::physics_detail
