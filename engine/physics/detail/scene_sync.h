#pragma once
// Bringing the Bullet side up to date with the scene. Fields (shape, centre, trigger,
// material, body settings) are compared with what each record remembers it was built from,
// and only when one was written since the last comparison (physics_field.h counts them). Poses are reported: the
// watches on the objects (object_watches.h) queue the records whose object may have moved,
// and only those are posed.

#include "engine/physics/detail/world_state.h"

namespace engine::physics_detail {

/// The step's sync: every collider's body membership, shape, role and material and every
/// body's settings, compared; the poses of queued records; then joints. Empties the queue.
/// When no field was written (physics_field.h), no body came or went and nothing entered or
/// left since the last comparison, comparing finds nothing: it is syncQueued's work then.
void syncAll(WorldState& world, float stepSeconds);
/// A query's sync between full ones: only the queued records (new ones, and those whose
/// object moved), in id order as syncAll would take them, then joints. A body that came or
/// went since the last syncAll can give any collider another body, so it makes this a
/// syncAll. Fields changed on records that are not queued wait for the next syncAll.
void syncQueued(WorldState& world, float stepSeconds);
/// syncAll's collider half: every collider, its fields compared, the queued ones posed.
void syncColliders(WorldState& world);
/// syncQueued's collider half: the queued colliders only.
void syncQueuedColliders(WorldState& world);
/// One body's compound, settings and pose (`mayHaveMoved` false: its object has not moved
/// since its pose was taken, so the pose needs no look).
void syncBody(WorldState& world, BodyRecord& body, bool mayHaveMoved = true);
/// Takes the collider's Bullet object out; it is built again at the next sync.
void detachCollider(WorldState& world, ColliderRecord& collider);
/// Takes the body out of Bullet for good, with its joints; its colliders are detached.
void destroyBody(WorldState& world, BodyRecord& body);
/// Takes every Bullet object of the world out of Bullet.
void detachEverything(WorldState& world);
/// The body `object` moves with: on it or its nearest ancestor.
BodyRecord* bodyFor(const WorldState& world, const SceneObject& object);

}  // namespace engine::physics_detail
