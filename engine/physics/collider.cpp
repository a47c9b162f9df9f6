/*
 * Puts the collider into the physics world when enabled, takes it out when disabled, and finds the
 * body and object it belongs to. Only enabling may create the world; the other two callbacks
 * merely look for one.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene.h"
#include "engine/physics/detail/records.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsBody* Collider::attachedBody() const {
  // Once built, the record decides, even if the hierarchy has changed since.
  if (record_ != nullptr && record_->built) return record_->body != nullptr ? record_->body->body : nullptr;
  // Not built yet (or out of the world): the body the next sync will find.
  for (SceneObject* o = &object(); o != nullptr; o = o->parent()) {
    PhysicsBody* body = o->getComponent<PhysicsBody>();
    // A body out of the world is passed over and the search goes on upwards.
    if (body != nullptr && body->isInWorld()) return body;
  }
  return nullptr;
}

SceneObject& Collider::attachedObject() const {
  PhysicsBody* body = attachedBody();
  return body != nullptr ? body->object() : object();
}

void Collider::onEnabled() { PhysicsWorld::of(scene()).addCollider(*this); }

void Collider::onDisabled() {
  if (auto* world = scene().trySystem<PhysicsWorld>()) world->removeCollider(*this);
}

void Collider::onRemoved() {
  if (auto* world = scene().trySystem<PhysicsWorld>()) world->colliderFreed(*this);
}

}  // namespace engine
