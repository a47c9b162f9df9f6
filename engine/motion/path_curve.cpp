#include "engine/motion/path_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Enough for the followers' positions to stay within a few millimetres of the true arc
// length on paths of road-sized bends.
constexpr int kSamplesPerSegment = 16;
constexpr float kSamePoint = 1e-4f;
// The distance ahead and behind used to read the direction of travel, in units.
constexpr float kDirectionReach = 0.01f;

bool samePoint(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < kSamePoint; }

// Knot spacing of the centripetal kind: the square root of the chord.
float knotStep(glm::vec3 a, glm::vec3 b) { return std::max(std::sqrt(glm::distance(a, b)), 1e-4f); }

// Four floats worked on at once, one instruction for all four (x, y, z and a zero).
typedef float Lanes __attribute__((vector_size(16)));

Lanes lanes(glm::vec3 v) { return Lanes{v.x, v.y, v.z, 0.0f}; }

// Each lane's sums are those of the same blend of glm::vec3, in the same order: the points
// are the same bit for bit, for fewer instructions.
Lanes blend(Lanes a, Lanes b, float ta, float tb, float t) { return ((tb - t) * a + (t - ta) * b) / (tb - ta); }

}  // namespace

PathCurve::PathCurve(std::vector<glm::vec3> points, bool closed) : closed_(closed) {
  for (glm::vec3 p : points) {
    if (points_.empty() || !samePoint(points_.back(), p)) points_.push_back(p);
  }
  if (closed_ && points_.size() > 1 && samePoint(points_.front(), points_.back())) points_.pop_back();

  std::size_t segments = segmentCount();
  if (segments == 0) {
    if (!points_.empty()) distances_.push_back(0.0f);
    return;
  }
  segments_.reserve(segments);
  for (std::size_t s = 0; s < segments; ++s) {
    long i = static_cast<long>(s);
    Segment& segment = segments_.emplace_back();
    segment.p0 = controlPoint(i - 1);
    segment.p1 = controlPoint(i);
    segment.p2 = controlPoint(i + 1);
    segment.p3 = controlPoint(i + 2);
    segment.t1 = knotStep(segment.p0, segment.p1);
    segment.t2 = segment.t1 + knotStep(segment.p1, segment.p2);
    segment.t3 = segment.t2 + knotStep(segment.p2, segment.p3);
  }
  distances_.reserve(segments * kSamplesPerSegment + 1);
  distances_.push_back(0.0f);
  glm::vec3 previous = points_.front();
  for (std::size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      glm::vec3 p = evaluate(s, static_cast<float>(k) / kSamplesPerSegment);
      distances_.push_back(distances_.back() + glm::distance(previous, p));
      previous = p;
    }
  }
  buildSampleIndex();
}

void PathCurve::buildSampleIndex() {
  if (length() <= 0.0f) return;
  const std::size_t buckets = distances_.size();
  bucketLength_ = length() / static_cast<float>(buckets);
  firstSampleOf_.reserve(buckets);
  for (std::size_t k = 0; k < buckets; ++k) {
    auto after = std::upper_bound(distances_.begin(), distances_.end(), static_cast<float>(k) * bucketLength_);
    firstSampleOf_.push_back(static_cast<std::uint32_t>(after - distances_.begin()));
  }
}

std::size_t PathCurve::sampleBefore(float d) const {
  // The first sample past d, exactly where a binary search over every sample would find it
  // (and with its comparison, so that even a NaN lands where it would): start at the index's
  // guess for d's bucket, then walk; rounding in the bucket arithmetic may put the guess a
  // sample off either way.
  std::size_t after = 0;
  if (!firstSampleOf_.empty()) {
    float bucket = d / bucketLength_;
    std::size_t last = firstSampleOf_.size() - 1, guess = 0;
    if (bucket >= static_cast<float>(last)) {
      guess = last;
    } else if (bucket > 0.0f) {
      guess = static_cast<std::size_t>(bucket);
    }
    after = firstSampleOf_[guess];
  }
  return sampleBeforeFrom(d, after == 0 ? 0 : after - 1);
}

std::size_t PathCurve::sampleBeforeFrom(float d, std::size_t near) const {
  // The walk ends on the one sample whose span holds d, from wherever it starts.
  std::size_t after = near + 1;
  while (after > 0 && d < distances_[after - 1]) --after;
  while (after < distances_.size() && !(d < distances_[after])) ++after;
  std::size_t sample = std::min(after, distances_.size() - 1);
  return std::max<std::size_t>(sample, 1) - 1;
}

std::size_t PathCurve::segmentCount() const {
  if (points_.size() < 2) return 0;
  return closed_ ? points_.size() : points_.size() - 1;
}

glm::vec3 PathCurve::controlPoint(long index) const {
  long n = static_cast<long>(points_.size());
  if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
  // Past an open end, the mirror of the neighbour: the curve leaves the end heading straight.
  if (index < 0) return 2.0f * points_[0] - points_[1];
  if (index >= n) return 2.0f * points_[n - 1] - points_[n - 2];
  return points_[static_cast<std::size_t>(index)];
}

glm::vec3 PathCurve::evaluate(std::size_t segment, float u) const {
  const Segment& s = segments_[segment];
  const Lanes p0 = lanes(s.p0), p1 = lanes(s.p1), p2 = lanes(s.p2), p3 = lanes(s.p3);
  const float t0 = 0.0f, t1 = s.t1, t2 = s.t2, t3 = s.t3;
  float t = t1 + u * (t2 - t1);
  Lanes a1 = blend(p0, p1, t0, t1, t);
  Lanes a2 = blend(p1, p2, t1, t2, t);
  Lanes a3 = blend(p2, p3, t2, t3, t);
  Lanes b1 = blend(a1, a2, t0, t2, t);
  Lanes b2 = blend(a2, a3, t1, t3, t);
  Lanes c = blend(b1, b2, t1, t2, t);
  return {c[0], c[1], c[2]};
}

float PathCurve::wrapOrClamp(float distance) const {
  float total = length();
  if (total <= 0.0f) return 0.0f;
  if (!closed_) return std::clamp(distance, 0.0f, total);
  if (distance >= 0.0f && distance < total) return distance;  // what fmod gives back, for less
  float wrapped = std::fmod(distance, total);
  return wrapped < 0.0f ? wrapped + total : wrapped;
}

glm::vec3 PathCurve::pointAt(float distance) const {
  if (points_.empty()) return glm::vec3(0.0f);
  if (segmentCount() == 0) return points_.front();
  float d = wrapOrClamp(distance);
  return pointInSample(d, sampleBefore(d));
}

glm::vec3 PathCurve::pointInSample(float d, std::size_t sample) const {
  // The share of the way from the sample to the next one.
  float span = distances_[sample + 1] - distances_[sample];
  float share = span > 0.0f ? std::clamp((d - distances_[sample]) / span, 0.0f, 1.0f) : 0.0f;
  std::size_t segment = sample / kSamplesPerSegment;
  float u = (static_cast<float>(sample % kSamplesPerSegment) + share) / kSamplesPerSegment;
  return evaluate(segment, u);
}

std::pair<float, float> PathCurve::directionReach(float distance) const {
  float total = length();
  float reach = std::min(kDirectionReach, total / 4.0f);
  float behind = distance - reach, ahead = distance + reach;
  if (!closed_) {
    // At an open end, look one way only, so the direction stays that of the last stretch.
    ahead = std::min(wrapOrClamp(distance) + reach, total);
    behind = ahead - 2.0f * reach;
  }
  return {behind, ahead};
}

namespace {
glm::vec3 directionBetween(glm::vec3 behind, glm::vec3 ahead) {
  glm::vec3 delta = ahead - behind;
  float size = glm::length(delta);
  return size > 0.0f ? delta / size : glm::vec3(0.0f);
}
}  // namespace

glm::vec3 PathCurve::directionAt(float distance) const {
  if (length() <= 0.0f) return glm::vec3(0.0f);
  auto [behind, ahead] = directionReach(distance);
  return directionBetween(pointAt(behind), pointAt(ahead));
}

PathCurve::PointAndDirection PathCurve::pointAndDirectionAt(float distance) const {
  if (length() <= 0.0f) return {pointAt(distance), glm::vec3(0.0f)};
  const float d = wrapOrClamp(distance);
  const std::size_t sample = sampleBefore(d);
  auto [behind, ahead] = directionReach(distance);
  behind = wrapOrClamp(behind);
  ahead = wrapOrClamp(ahead);
  glm::vec3 behindPoint = pointInSample(behind, sampleBeforeFrom(behind, sample));
  glm::vec3 aheadPoint = pointInSample(ahead, sampleBeforeFrom(ahead, sample));
  return {pointInSample(d, sample), directionBetween(behindPoint, aheadPoint)};
}

}  // namespace engine
