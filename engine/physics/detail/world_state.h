#pragma once
// Everything a PhysicsWorld holds. The Bullet world comes first so that it outlives the
// records; the world takes every record's objects out of Bullet before either goes.

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/records.h"
#include "engine/physics/detail/report_queue.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::physics_detail {

struct WorldState {
  explicit WorldState(Scene& s) : scene(s) {}

  Scene& scene;
  BulletWorld bullet;
  // Keyed by id, so every pass over them runs in the order they entered the world.
  std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders;
  std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
  std::map<std::uint64_t, std::unique_ptr<JointRecord>> joints;
  std::unordered_map<const SceneObject*, BodyRecord*> bodyByObject;
  // Counts changes to bodyByObject: a collider's body is looked up again after one.
  std::uint64_t bodyChanges = 1;
  ContactTracker contacts;
  ReportQueue reports;
  bool structureDirty = true;
  double bulletStepSeconds = 0.0;
  long stepsTaken = 0;
  std::uint64_t syncedFrame = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine::physics_detail
