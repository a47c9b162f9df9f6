#pragma once
// Everything a PhysicsWorld holds. The Bullet world comes first so that it outlives the
// records; the world takes every record's objects out of Bullet before either goes.

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/contact_gathering.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/object_watches.h"
#include "engine/physics/detail/records.h"
#include "engine/physics/detail/records_by_id.h"
#include "engine/physics/detail/report_queue.h"
#include "engine/physics/detail/sync_queue.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::physics_detail {

struct WorldState {
  explicit WorldState(Scene& s) : scene(s) {}

  Scene& scene;
  BulletWorld bullet;
  RecordsById<ColliderRecord> colliders;
  RecordsById<BodyRecord> bodies;
  RecordsById<JointRecord> joints;
  std::unordered_map<const SceneObject*, BodyRecord*> bodyByObject;
  // Counts changes to bodyByObject: a collider's body is looked up again after one.
  std::uint64_t bodyChanges = 1;
  // Records to visit before the next query, queued by the watches on their objects.
  SyncQueue queue;
  ObjectWatches watches{queue};
  ContactTracker contacts;
  ContactGathering gathering;
  // The last step's contact samples: one vector kept for its memory.
  std::vector<TouchSample> touches;
  ReportQueue reports;
  bool structureDirty = true;
  double bulletStepSeconds = 0.0;
  long stepsTaken = 0;
  // bodyChanges at the last full sync: a body that came or went since can change the body
  // of any collider, which only a full sync finds.
  std::uint64_t syncedBodyChanges = 0;
  // physicsFieldChanges() when the last full sync compared every field: while it stands, no
  // collider's or body's field was written since, and a sync poses what is queued only.
  std::uint64_t comparedFieldChanges = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t syncedFrame = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine::physics_detail
