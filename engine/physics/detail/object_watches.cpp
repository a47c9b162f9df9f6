/*
 * Keeps one Watch per object, shared by the colliders and the body on it, and lets a change of the
 * transform put them all on the sync queue. The first record added to an object makes its Watch,
 * and removing the last destroys it, which also takes it off the transform. Watches hold plain
 * pointers and references, so a record must be removed while its object still exists.
 */
#include "engine/physics/detail/object_watches.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine::physics_detail {

/// The world's records on one object.
class ObjectWatches::Watch final : public PoseWatcher {
 public:
  Watch(SyncQueue& queue, Transform& transform) : queue_(queue), transform_(transform) { transform_.setWatcher(this); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  ~Watch() {
    // If another watcher has taken the place since, it is left on.
    if (transform_.watcher() == this) transform_.setWatcher(nullptr);
  }

  void worldPoseMayHaveChanged(Transform&) override {
    for (ColliderRecord* collider : colliders) queue_.add(*collider);
    if (body != nullptr) queue_.add(*body);
  }
  bool unused() const { return colliders.empty() && body == nullptr; }

  std::vector<ColliderRecord*> colliders;
  BodyRecord* body = nullptr;

 private:
  SyncQueue& queue_;
  Transform& transform_;
};

ObjectWatches::ObjectWatches(SyncQueue& queue) : queue_(queue) {}
ObjectWatches::~ObjectWatches() = default;

ObjectWatches::Watch& ObjectWatches::watchOn(SceneObject& object) {
  std::unique_ptr<Watch>& watch = watches_[&object];
  if (!watch) watch = std::make_unique<Watch>(queue_, object.transform());
  return *watch;
}

void ObjectWatches::removeIfUnused(const SceneObject& object) {
  auto it = watches_.find(&object);
  if (it != watches_.end() && it->second->unused()) watches_.erase(it);
}

void ObjectWatches::add(ColliderRecord& record) {
  watchOn(record.collider->object()).colliders.push_back(&record);
  queue_.add(record);
}

void ObjectWatches::add(BodyRecord& record) {
  watchOn(record.body->object()).body = &record;
  queue_.add(record);
}

void ObjectWatches::remove(ColliderRecord& record) {
  // Comes before the early return, so that a record without a watch leaves the queue too.
  queue_.drop(record);
  const SceneObject& object = record.collider->object();
  auto it = watches_.find(&object);
  if (it == watches_.end()) return;
  std::erase(it->second->colliders, &record);
  removeIfUnused(object);
}

void ObjectWatches::remove(BodyRecord& record) {
  queue_.drop(record);
  const SceneObject& object = record.body->object();
  auto it = watches_.find(&object);
  if (it == watches_.end()) return;
  // A later add replaces the body on the Watch; removing the earlier record must not clear the
  // newer one.
  if (it->second->body == &record) it->second->body = nullptr;
  removeIfUnused(object);
}

}  // namespace engine::physics_detail
