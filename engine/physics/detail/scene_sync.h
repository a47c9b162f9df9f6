#pragma once
// Bringing the Bullet side up to date with the scene. Nothing here keeps a change list: each
// record remembers what it was built and posed from, and the sync compares. That picks up
// fields written by scene files and scripts as well as by code.

#include "engine/physics/detail/world_state.h"

namespace engine::physics_detail {

/// Colliders (body membership, shape, role, pose), then bodies, then joints.
void syncAll(WorldState& world, float stepSeconds);
/// Every collider: body membership, shape, role, material and pose. `nothingMoved`: no
/// object has moved since the last syncAll, so poses need no look.
void syncColliders(WorldState& world, bool nothingMoved);
/// One body's compound, settings and pose (`nothingMoved` as for syncColliders).
void syncBody(WorldState& world, BodyRecord& body, bool nothingMoved = false);
/// Takes the collider's Bullet object out; it is built again at the next sync.
void detachCollider(WorldState& world, ColliderRecord& collider);
/// Takes the body out of Bullet for good, with its joints; its colliders are detached.
void destroyBody(WorldState& world, BodyRecord& body);
/// Takes every Bullet object of the world out of Bullet.
void detachEverything(WorldState& world);
/// The body `object` moves with: on it or its nearest ancestor.
BodyRecord* bodyFor(const WorldState& world, const SceneObject& object);

}  // namespace engine::physics_detail
