/*
 * Turns the manifolds of one step into samples, in the dispatcher's order, noting for each
 * manifold which stretch of samples_ it filled. At the next call a manifold found at the same
 * index, with the same two objects asleep both times, has its stretch copied; otherwise addPoints
 * reads its points. readings_ and samples_ are swapped in together, since each reading indexes
 * into the samples taken with it.
 */
#include "engine/physics/detail/contact_gathering.h"

#include "engine/physics/detail/records.h"

namespace engine::physics_detail {
namespace {

void addPoints(const btPersistentManifold& manifold, std::vector<TouchSample>& out) {
  if (manifold.getNumContacts() == 0) return;  // most pairs in the broadphase touch nothing
  ObjectOwner* owner0 = ownerOf(manifold.getBody0());
  ObjectOwner* owner1 = ownerOf(manifold.getBody1());
  const std::size_t firstOfManifold = out.size();
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // Bullet names the child of a compound in the point's index (-1 outside compounds).
    ColliderRecord* first = colliderOf(owner0, point.m_index0);
    ColliderRecord* second = colliderOf(owner1, point.m_index1);
    if (first == nullptr || second == nullptr || first == second) continue;
    // Only a pair's deepest point is used: a shallower point of the pair just sampled is
    // dropped here rather than sorted out later.
    if (out.size() > firstOfManifold) {
      // With distances -0.01, -0.03 and 0.0 for one pair in a row, the second point replaces the
      // first and the third is skipped. Only the last sample is compared, so a compound whose
      // children alternate can still leave several samples of a pair; ContactTracker::update thins
      // those.
      const TouchSample& last = out.back();
      if ((last.low == first && last.high == second) || (last.low == second && last.high == first)) {
        if (!(point.getDistance() < last.distance)) continue;
        out.pop_back();
      }
    }
    bool firstIsLow = first->id < second->id;
    TouchSample sample;
    sample.low = firstIsLow ? first : second;
    sample.high = firstIsLow ? second : first;
    sample.key = {sample.low->id, sample.high->id};
    sample.trigger = first->trigger || second->trigger;
    sample.distance = point.getDistance();
    sample.point = (toGlm(point.getPositionWorldOnA()) + toGlm(point.getPositionWorldOnB())) * 0.5f;
    // Bullet's normal points from body 1 towards body 0.
    glm::vec3 towardsFirst = toGlm(point.m_normalWorldOnB);
    sample.normalTowardsLow = firstIsLow ? towardsFirst : -towardsFirst;
    out.push_back(sample);
  }
}

}  // namespace

void ContactGathering::gather(btCollisionDispatcher& dispatcher, std::vector<TouchSample>& samples) {
  nextReadings_.clear();
  nextSamples_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    Reading reading;
    reading.manifold = &manifold;
    reading.first = nextSamples_.size();
    if (manifold.getNumContacts() > 0) {
      reading.body0 = manifold.getBody0();
      reading.body1 = manifold.getBody1();
      reading.bothAsleep = !reading.body0->isActive() && !reading.body1->isActive();
      const std::size_t at = static_cast<std::size_t>(i);
      const Reading* last = at < readings_.size() ? &readings_[at] : nullptr;
      // Bullet reuses manifold memory, so the objects are compared as well as the address. A
      // manifold read without points left null objects in its reading and cannot match once it
      // gains some.
      if (last != nullptr && last->manifold == &manifold && last->body0 == reading.body0 &&
          last->body1 == reading.body1 && last->bothAsleep && reading.bothAsleep) {
        auto from = samples_.begin() + static_cast<std::ptrdiff_t>(last->first);
        nextSamples_.insert(nextSamples_.end(), from, from + static_cast<std::ptrdiff_t>(last->count));
      } else {
        addPoints(manifold, nextSamples_);
      }
    }
    reading.count = nextSamples_.size() - reading.first;
    nextReadings_.push_back(reading);
  }
  readings_.swap(nextReadings_);
  samples_.swap(nextSamples_);
  // A copy, since the tracker sorts and thins the vector it is given, while samples_ must keep the
  // order the readings index.
  samples.assign(samples_.begin(), samples_.end());
}

}  // namespace engine::physics_detail
