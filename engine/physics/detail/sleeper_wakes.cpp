#include "engine/physics/detail/sleeper_wakes.h"

namespace engine::physics_detail {
namespace {

void wake(BodyRecord& body) {
  if (!body.inWorld || !body.isDynamic()) return;
  btRigidBody& rigid = *body.rigid;
  // A body that has rested long enough wants to sleep and is put to sleep by the next step's
  // island pass, support or none: it must start its rest over.
  const int state = rigid.getActivationState();
  if (state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION) rigid.activate();
}

}  // namespace

void noteTouches(WorldState& world) {
  for (const TouchSample& touch : world.touches) {
    if (touch.trigger) continue;  // a trigger holds nothing up
    touch.low->touchedAtStep = world.stepsTaken;
    touch.high->touchedAtStep = world.stepsTaken;
  }
}

void wakeSleepersTouching(WorldState& world, const ColliderRecord& moved) {
  if (moved.touchedAtStep != world.stepsTaken) return;
  // The touches' record pointers may have gone since the reading (a collider removed between
  // steps); their ids are looked up instead.
  for (const TouchSample& touch : world.touches) {
    if (touch.trigger || (touch.key.low != moved.id && touch.key.high != moved.id)) continue;
    ColliderRecord* other = world.colliders.find(touch.key.low == moved.id ? touch.key.high : touch.key.low);
    if (other != nullptr && other->body != nullptr) wake(*other->body);
  }
}

}  // namespace engine::physics_detail
