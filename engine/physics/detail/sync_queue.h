#pragma once
// The records a sync must visit before the next query: new ones, and those whose object may
// have moved since they were last synced (object_watches.h queues those). Each record is on
// the queue at most once, which its `queued` flag tells; a record leaving the world is taken
// off first.

#include "engine/physics/detail/records.h"

#include <algorithm>
#include <vector>

namespace engine::physics_detail {

struct SyncQueue {
  std::vector<ColliderRecord*> colliders;
  std::vector<BodyRecord*> bodies;

  void add(ColliderRecord& r) {
    if (r.queued) return;
    r.queued = true;
    colliders.push_back(&r);
  }
  void add(BodyRecord& b) {
    if (b.queued) return;
    b.queued = true;
    bodies.push_back(&b);
  }
  void drop(ColliderRecord& r) {
    if (r.queued) std::erase(colliders, &r);
    r.queued = false;
  }
  void drop(BodyRecord& b) {
    if (b.queued) std::erase(bodies, &b);
    b.queued = false;
  }
  bool empty() const { return colliders.empty() && bodies.empty(); }

  /// The queued colliders (bodies), handed over in id order, the order a full sync takes
  /// them in, and the queue emptied; the caller clears each record's `queued` as it visits
  /// it. Both vectors keep their memory from sync to sync.
  std::vector<ColliderRecord*>& takeColliders() { return take(colliders, takenColliders_); }
  std::vector<BodyRecord*>& takeBodies() { return take(bodies, takenBodies_); }

 private:
  template <class Record>
  static std::vector<Record*>& take(std::vector<Record*>& queued, std::vector<Record*>& taken) {
    taken.swap(queued);
    queued.clear();
    auto byId = [](const Record* a, const Record* b) { return a->id < b->id; };
    // Queues filled by a pass over the records (the poses written back after a step) are
    // in id order already.
    if (!std::is_sorted(taken.begin(), taken.end(), byId)) std::sort(taken.begin(), taken.end(), byId);
    return taken;
  }

  std::vector<ColliderRecord*> takenColliders_;
  std::vector<BodyRecord*> takenBodies_;
};

}  // namespace engine::physics_detail
