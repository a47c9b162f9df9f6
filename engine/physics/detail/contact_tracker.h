#pragma once
// Which pairs of colliders touch, step to step, keyed by the colliders' stable ids (never by
// Bullet's pointers, which are reused). Each step the world hands in what Bullet's manifolds
// show; the tracker answers which pairs started and which ended.
//
// A pair starts touching when a contact point reaches distance 0 or less (Bullet also keeps
// points a little apart, and manifolds with no points at all); it goes on touching while its
// manifold keeps any point. That margin stops a resting box from flickering in and out.

#include <glm/glm.hpp>

#include <compare>
#include <cstdint>
#include <vector>

namespace engine::physics_detail {

struct ColliderRecord;

/// The ids of two colliders, lower first.
struct PairKey {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  auto operator<=>(const PairKey&) const = default;
};

/// One contact point of one step.
struct TouchSample {
  PairKey key;
  ColliderRecord* low = nullptr;
  ColliderRecord* high = nullptr;
  bool trigger = false;
  float distance = 0.0f;  // m; negative: overlapping
  glm::vec3 point{0.0f};
  glm::vec3 normalTowardsLow{0.0f, 1.0f, 0.0f};
};

struct TrackedPair {
  PairKey key;
  bool trigger = false;
  bool announced = false;  // its enter report was delivered
};

struct ContactChanges {
  std::vector<TouchSample> started;  // deepest point of each, by key
  std::vector<TrackedPair> ended;    // by key
};

class ContactTracker {
 public:
  /// Takes this step's samples (any order, several per pair; sorted and thinned here) and
  /// tells what changed.
  ContactChanges update(std::vector<TouchSample>& samples);
  /// Forgets every pair with collider `id` and returns them, by key.
  std::vector<TrackedPair> forget(std::uint64_t id);
  /// The pair while it is tracked; null otherwise.
  TrackedPair* find(PairKey key);
  std::size_t size() const { return pairs_.size(); }

 private:
  std::vector<TrackedPair> pairs_;  // by key
  std::vector<TrackedPair> next_;   // the next step's pairs while they are built; kept for its memory
};

}  // namespace engine::physics_detail
