#pragma once
// A smooth curve through an ordered list of points, open or closed, measured by arc length:
// a follower that advances a fixed distance each second moves at a fixed speed, however the
// points are spaced. The curve is a centripetal Catmull-Rom spline: it passes through every
// point and, unlike the uniform kind, never loops or overshoots between close points.

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class PathCurve {
 public:
  PathCurve() = default;
  /// Repeated neighbouring points are dropped (and a closed curve's copy of its first point).
  PathCurve(std::vector<glm::vec3> points, bool closed);

  bool empty() const { return points_.empty(); }
  bool closed() const { return closed_; }
  const std::vector<glm::vec3>& points() const { return points_; }
  /// Length along the curve in units; 0 for a single point.
  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }

  /// The point `distance` units along the curve: kept within the ends of an open curve,
  /// wrapped round a closed one. The origin for an empty curve.
  glm::vec3 pointAt(float distance) const;
  /// The unit direction of travel at `distance`; zero where the curve has no length.
  glm::vec3 directionAt(float distance) const;

  struct PointAndDirection {
    glm::vec3 point;
    glm::vec3 direction;
  };
  /// pointAt(distance) and directionAt(distance), bit for bit, for less than the two apart:
  /// the three curve points they take lie a few centimetres apart, so the samples of the
  /// second and third are found from the first's.
  PointAndDirection pointAndDirectionAt(float distance) const;

 private:
  /// What a segment's points are blended from: its four control points and their knots
  /// (the first knot is 0), worked out once when the curve is made.
  struct Segment {
    glm::vec3 p0, p1, p2, p3;
    float t1, t2, t3;
  };

  std::size_t segmentCount() const;
  glm::vec3 evaluate(std::size_t segment, float u) const;
  glm::vec3 controlPoint(long index) const;
  float wrapOrClamp(float distance) const;
  /// The last sample at or before `distance` (already wrapped or clamped); the one before
  /// the last at the very end.
  std::size_t sampleBefore(float distance) const;
  /// The same, walking from `near`, a sample close to it: no index lookup.
  std::size_t sampleBeforeFrom(float distance, std::size_t near) const;
  /// The point at `distance` (wrapped or clamped), in `sample` (sampleBefore's).
  glm::vec3 pointInSample(float distance, std::size_t sample) const;
  /// The distances behind and ahead of `distance` that directionAt compares the points of.
  std::pair<float, float> directionReach(float distance) const;
  void buildSampleIndex();

  std::vector<glm::vec3> points_;
  bool closed_ = false;
  std::vector<Segment> segments_;
  std::vector<float> distances_;  // arc length at each sample, kSamplesPerSegment per segment
  // Where to start looking for a distance's sample: the length cut into as many buckets as
  // there are samples, and for each bucket the first sample past its start. Made with the
  // curve and never changed, as the samples are.
  std::vector<std::uint32_t> firstSampleOf_;
  float bucketLength_ = 0.0f;
};

}  // namespace engine
