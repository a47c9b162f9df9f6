#pragma once
// Reads Bullet's contact manifolds after each step into samples for the ContactTracker.
//
// Most manifolds of a level hold a sleeping prop against the ground, and Bullet leaves those
// alone: it processes a pair only while one side is awake. So a manifold whose two objects
// were asleep at the last reading and still are was not touched by the step in between (a
// body woken before a step is fully awake and cannot fall asleep within it), and its samples
// from the last reading are taken again instead of being read point by point.

#include "engine/physics/detail/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <vector>

namespace engine::physics_detail {

class ContactGathering {
 public:
  /// Every contact point Bullet holds, as a sample naming the two colliders, into `samples`
  /// (emptied first: the world keeps one vector from step to step instead of allocating).
  void gather(btCollisionDispatcher& dispatcher, std::vector<TouchSample>& samples);

 private:
  /// What one manifold gave at the last reading; kept in the dispatcher's order, which
  /// changes only where manifolds came or went (those are read afresh).
  struct Reading {
    const btPersistentManifold* manifold = nullptr;
    const btCollisionObject* body0 = nullptr;
    const btCollisionObject* body1 = nullptr;
    bool bothAsleep = false;
    std::size_t first = 0;  // its samples in samples_
    std::size_t count = 0;
  };

  std::vector<Reading> readings_;
  std::vector<TouchSample> samples_;
  std::vector<Reading> nextReadings_;  // kept for their memory
  std::vector<TouchSample> nextSamples_;
};

}  // namespace engine::physics_detail
