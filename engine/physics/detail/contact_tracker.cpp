/*
 * Compares two lists sorted by key, the tracked pairs and this step's samples, in one pass: a key
 * only in the first has ended, a key only in the second may start, and a key in both goes on
 * unless its trigger role changed. pairs_ must stay sorted, because update walks it in step with
 * the samples and find does a binary search on it.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

/// Leaves one sample per pair, the deepest, by key.
void keepDeepestPerPair(std::vector<TouchSample>& samples) {
  // The deepest comes first within its key, and the first is the one std::unique keeps.
  std::sort(samples.begin(), samples.end(), [](const TouchSample& a, const TouchSample& b) {
    return a.key != b.key ? a.key < b.key : a.distance < b.distance;
  });
  auto sameKey = [](const TouchSample& a, const TouchSample& b) { return a.key == b.key; };
  samples.erase(std::unique(samples.begin(), samples.end(), sameKey), samples.end());
}

}  // namespace

ContactChanges ContactTracker::update(std::vector<TouchSample>& samples) {
  keepDeepestPerPair(samples);
  ContactChanges changes;
  std::vector<TrackedPair>& next = next_;
  next.clear();
  auto old = pairs_.begin();
  for (const TouchSample& sample : samples) {
    for (; old != pairs_.end() && old->key < sample.key; ++old) changes.ended.push_back(*old);
    bool known = old != pairs_.end() && old->key == sample.key;
    // A collider that turned into a trigger (or back) ends the old kind of contact.
    if (known && old->trigger != sample.trigger) {
      changes.ended.push_back(*old);
      known = false;
      ++old;
    }
    // At a distance of 0.01 a known pair goes on, keeping its announced flag, while a new one is
    // not tracked yet.
    if (known) {
      next.push_back(*old++);
    } else if (sample.distance <= 0.0f) {
      next.push_back({sample.key, sample.trigger, false});
      changes.started.push_back(sample);
    }
  }
  for (; old != pairs_.end(); ++old) changes.ended.push_back(*old);
  pairs_.swap(next);
  return changes;
}

std::vector<TrackedPair> ContactTracker::forget(std::uint64_t id) {
  std::vector<TrackedPair> forgotten;
  auto involves = [id](const TrackedPair& p) { return p.key.low == id || p.key.high == id; };
  std::copy_if(pairs_.begin(), pairs_.end(), std::back_inserter(forgotten), involves);
  std::erase_if(pairs_, involves);
  return forgotten;
}

// The pointer leads into pairs_, so it holds only until the next update or forget.
TrackedPair* ContactTracker::find(PairKey key) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const TrackedPair& p, const PairKey& k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

}  // namespace engine::physics_detail
