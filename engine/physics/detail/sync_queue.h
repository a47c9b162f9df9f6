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
};

}  // namespace engine::physics_detail
