#pragma once
// Waking the sleeping bodies that rest on or against a collider the sync moves, switches off
// or removes. Bullet leaves a sleeping body alone until something wakes it, and the scene's
// moves are not Bullet's: a sinking building, a lowered platform or a wall taken out would
// leave what rested on it floating until something else came by.
//
// What touches a collider is what the contact manifolds held at the last step's reading (any
// point, the reading the reports come from), not overlapping bounds. A body resting on or
// against a collider always holds points with it, so the manifolds name every body that can
// lose its support or be pushed by the move, and nothing that merely stands near (bounds
// overlap well before shapes touch, and a body asleep beside a slab that moves away must stay
// asleep). It is also what costs nothing for most moves: the reading stamps each collider
// that held a point with another, and a moved collider without this step's stamp is one
// comparison. Only a stamped one looks through the step's pairs.
//
// A woken body's island (a stack of crates) wakes with it at Bullet's next step. What touches
// an awake kinematic body never sleeps (Bullet wakes it at every step), so a kinematic body's
// moves need nothing; its colliders leaving do. A collider that moves into a sleeping body
// it did not touch does not wake it: neither side is awake, so Bullet never builds their
// contact.

#include "engine/physics/detail/world_state.h"

namespace engine::physics_detail {

/// Stamps the colliders of every solid pair in the step's touches (world.touches, as the
/// contact tracker left them: one sample per pair). Call after each step's reading.
void noteTouches(WorldState& world);
/// Wakes each dynamic body asleep, or about to fall asleep, that holds a contact point with
/// `moved` at the last reading. Cheap when `moved` touched nothing.
void wakeSleepersTouching(WorldState& world, const ColliderRecord& moved);

}  // namespace engine::physics_detail
