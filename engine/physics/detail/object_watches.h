#pragma once
// Every object that carries a collider or a body of the world watches its transform
// (Transform::setWatcher): a change of its world pose (its own values, an ancestor's, a new
// parent) queues its records for the next sync. So a sync poses only what moved, and no
// sync has to ask every collider and body whether its object moved.
//
// A transform tells its watcher of an ancestor's change only when the world pose was read
// since the last change; every sync that visits a queued record reads its object's world
// version, which keeps the watch armed.

#include "engine/physics/detail/sync_queue.h"

#include <memory>
#include <unordered_map>

namespace engine {
class SceneObject;
}

namespace engine::physics_detail {

class ObjectWatches {
 public:
  explicit ObjectWatches(SyncQueue& queue);
  ObjectWatches(const ObjectWatches&) = delete;
  ObjectWatches& operator=(const ObjectWatches&) = delete;
  ~ObjectWatches();  // stops every watch still on

  /// Watches the record's object (from now until remove) and queues the record.
  void add(ColliderRecord& record);
  void add(BodyRecord& record);
  /// Stops watching for the record, and takes it off the queue.
  void remove(ColliderRecord& record);
  void remove(BodyRecord& record);

 private:
  class Watch;
  Watch& watchOn(SceneObject& object);
  void removeIfUnused(const SceneObject& object);

  SyncQueue& queue_;
  std::unordered_map<const SceneObject*, std::unique_ptr<Watch>> watches_;
};

}  // namespace engine::physics_detail
