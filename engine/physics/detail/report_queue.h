#pragma once
// Physics reports wait here from the moment they are found until they are handed out, so no
// game code runs inside Bullet. Delivery goes in queue order and takes in reports queued by
// the callbacks themselves (a collider switched off inside onTriggerEntered). Each report is
// checked again just before it goes out: a pair that ended or a collider that left in the
// meantime gets nothing.

#include "engine/core/handle.h"
#include "engine/physics/detail/contact_tracker.h"

#include <glm/glm.hpp>

#include <deque>

namespace engine {
class Collider;
class PhysicsJoint;
}  // namespace engine

namespace engine::physics_detail {

/// One side of a pair: the collider and the objects that hear about it.
struct ReportSide {
  Handle<Collider> collider;
  ObjectHandle object;
  ObjectHandle bodyObject;  // empty for a static collider
};

/// The side for `record` as it is now.
ReportSide sideOf(const ColliderRecord& record);

struct PhysicsReport {
  enum class Kind { TriggerEntered, TriggerLeft, Collision, JointBroken };
  Kind kind = Kind::TriggerEntered;
  PairKey pair;
  ReportSide low, high;
  glm::vec3 point{0.0f};
  glm::vec3 normalTowardsLow{0.0f, 1.0f, 0.0f};
  glm::vec3 lowVelocityRelativeToHigh{0.0f};
  Handle<PhysicsJoint> joint;
  float force = 0.0f;
};

class ReportQueue {
 public:
  void push(PhysicsReport report) { queue_.push_back(std::move(report)); }
  /// Hands out every queued report, those queued meanwhile included. A call from inside a
  /// callback returns at once: the outer delivery goes on with what was added.
  void deliver(ContactTracker& tracker);
  /// Drops the reports naming `collider` (its memory is about to go).
  void dropInvolving(const Collider& collider);
  void clear() { queue_.clear(); }
  bool isDelivering() const { return delivering_; }
  bool empty() const { return queue_.empty(); }

 private:
  void deliverOne(const PhysicsReport& report, ContactTracker& tracker);

  std::deque<PhysicsReport> queue_;
  bool delivering_ = false;
};

}  // namespace engine::physics_detail
