/*
 * Hands queued physics reports to game components, one at a time and oldest first. sideOf captures
 * handles to a collider and its objects. Later deliver takes each report off the queue, and
 * deliverOne resolves the handles again and, for collisions and trigger entries, asks the contact
 * tracker whether the pair still stands.
 */
#include "engine/physics/detail/report_queue.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/records.h"
#include "engine/physics/physics_joint.h"
#include "engine/physics/report_delivery.h"

namespace engine::physics_detail {
namespace {

void deliverToSide(const ReportSide& side, std::string_view event, const std::function<void(Component&)>& call) {
  deliverToObjects(side.object.get(), side.bodyObject.get(), event, call);
}

SceneObject& standIn(Collider& collider) { return collider.attachedObject(); }

void deliverTrigger(const PhysicsReport& r, Collider& low, Collider& high) {
  bool entered = r.kind == PhysicsReport::Kind::TriggerEntered;
  std::string_view event = entered ? "onTriggerEntered" : "onTriggerLeft";
  auto tell = [entered](Collider& other) {
    return [entered, &other](Component& c) { entered ? c.onTriggerEntered(other) : c.onTriggerLeft(other); };
  };
  deliverToSide(r.low, event, tell(high));
  deliverToSide(r.high, event, tell(low));
}

// Each side gets the contact from its own point of view: a normal of (0, 1, 0) and a velocity of
// (0, -3, 0) for low become (0, -1, 0) and (0, 3, 0) for high.
void deliverCollision(const PhysicsReport& r, Collider& low, Collider& high) {
  Collision toLow{&high, &standIn(high), r.point, r.normalTowardsLow, r.lowVelocityRelativeToHigh};
  deliverToSide(r.low, "onCollision", [&](Component& c) { c.onCollision(toLow); });
  // The other side may have moved or gone meanwhile: its stand-in is read again.
  Collision toHigh{&low, &standIn(low), r.point, -r.normalTowardsLow, -r.lowVelocityRelativeToHigh};
  deliverToSide(r.high, "onCollision", [&](Component& c) { c.onCollision(toHigh); });
}

}  // namespace

ReportSide sideOf(const ColliderRecord& record) {
  ReportSide side;
  side.collider.reset(record.collider);
  side.object.reset(&record.collider->object());
  if (record.body != nullptr) side.bodyObject.reset(&record.body->body->object());
  return side;
}

void ReportQueue::deliver(ContactTracker& tracker) {
  if (delivering_) return;
  delivering_ = true;
  while (!queue_.empty()) {
    // Moved out and popped before any callback runs, since a callback can push or drop reports and
    // so change the front.
    PhysicsReport report = std::move(queue_.front());
    queue_.pop_front();
    deliverOne(report, tracker);
  }
  delivering_ = false;
}

void ReportQueue::deliverOne(const PhysicsReport& r, ContactTracker& tracker) {
  if (r.kind == PhysicsReport::Kind::JointBroken) {
    if (PhysicsJoint* joint = r.joint.get()) {
      float force = r.force;
      deliverToObject(&joint->object(), "onJointBroken", [force](Component& c) { c.onJointBroken(force); });
    }
    return;
  }
  Collider* low = r.low.collider.get();
  Collider* high = r.high.collider.get();
  if (low == nullptr || high == nullptr) return;
  // A pair that has ended may be gone from the tracker, so leaving is told before the lookup that
  // would discard it.
  if (r.kind == PhysicsReport::Kind::TriggerLeft) {
    deliverTrigger(r, *low, *high);
    return;
  }
  TrackedPair* pair = tracker.find(r.pair);
  if (pair == nullptr) return;  // ended, or a collider left, before its turn came
  if (r.kind == PhysicsReport::Kind::Collision) {
    deliverCollision(r, *low, *high);
    return;
  }
  if (pair->announced) return;
  // Marked before the callbacks run; a second enter report for the same pair then stops at the
  // check above.
  pair->announced = true;
  deliverTrigger(r, *low, *high);
}

void ReportQueue::dropInvolving(const Collider& collider) {
  std::erase_if(queue_, [&collider](const PhysicsReport& r) {
    return r.low.collider.get() == &collider || r.high.collider.get() == &collider;
  });
}

}  // namespace engine::physics_detail
