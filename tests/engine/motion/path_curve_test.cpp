#include "engine/motion/path_curve.h"

#include <gtest/gtest.h>

namespace {

using engine::PathCurve;

// Waypoints a few centimetres to tens of metres apart: the samples of the curve are then
// spaced very unevenly, and the index that finds a distance's sample has buckets holding
// none or many of them.
const std::vector<glm::vec3> kUnevenPoints{{0, 0, 0}, {0.3f, 0, 0}, {20, 0, 0}, {21, 0, 1}, {21, 0, 40}, {-15, 0, 41}};

TEST(PathCurveTest, PositionsFollowTheArcLengthSmoothlyHoweverUnevenTheWaypoints) {
  for (bool closed : {false, true}) {
    PathCurve curve(kUnevenPoints, closed);
    ASSERT_GT(curve.length(), 90.0f);
    const float step = 0.002f;  // a tenth of the closest samples' spacing
    glm::vec3 previous = curve.pointAt(0.0f);
    EXPECT_EQ(previous, kUnevenPoints.front());
    int jumps = 0;
    float firstJump = -1.0f;
    for (float d = step; d <= curve.length(); d += step) {
      glm::vec3 p = curve.pointAt(d);
      // A step along the curve moves about as far in space (the speed within a sample varies
      // on the tight bends, by half at most); a distance looked up in the wrong sample would
      // stand still at the sample's end, then jump.
      float moved = glm::distance(previous, p) / step;
      if (!(moved > 0.3f && moved < 2.0f) && jumps++ == 0) firstJump = d;
      previous = p;
    }
    EXPECT_EQ(jumps, 0) << "closed " << closed << ", first at " << firstJump;
  }
}

TEST(PathCurveTest, OpenCurvesStopAtTheirEndsAndClosedOnesWrapRound) {
  PathCurve open(kUnevenPoints, false);
  EXPECT_EQ(open.pointAt(-5.0f), kUnevenPoints.front());
  EXPECT_EQ(open.pointAt(open.length()), kUnevenPoints.back());
  EXPECT_EQ(open.pointAt(open.length() + 5.0f), kUnevenPoints.back());

  PathCurve closed(kUnevenPoints, true);
  for (float d : {0.0f, 0.2f, 7.5f, 30.0f, 61.0f}) {
    glm::vec3 once = closed.pointAt(d);
    EXPECT_LT(glm::distance(closed.pointAt(d + closed.length()), once), 1e-3f) << d;
    EXPECT_LT(glm::distance(closed.pointAt(d - closed.length()), once), 1e-3f) << d;
  }
}

// Followers read the point and the direction together: what they get must be what the two
// lookups give apart, to the bit, at the ends, past them and across the samples' spans.
TEST(PathCurveTest, PointAndDirectionTogetherAreThoseReadApart) {
  for (bool closed : {false, true}) {
    PathCurve curve(kUnevenPoints, closed);
    std::vector<float> distances{0.0f,  1e-3f, -1e-3f, curve.length(), curve.length() - 1e-3f, curve.length() + 0.5f,
                                 -30.0f};
    for (float d = -2.0f; d < curve.length() + 2.0f; d += 0.0137f) distances.push_back(d);
    for (float d : distances) {
      SCOPED_TRACE(testing::Message() << "closed " << closed << ", at " << d);
      PathCurve::PointAndDirection both = curve.pointAndDirectionAt(d);
      ASSERT_EQ(both.point, curve.pointAt(d));
      ASSERT_EQ(both.direction, curve.directionAt(d));
    }
  }
  PathCurve single({{1, 2, 3}}, false);
  EXPECT_EQ(single.pointAndDirectionAt(4.0f).point, glm::vec3(1, 2, 3));
  EXPECT_EQ(single.pointAndDirectionAt(4.0f).direction, glm::vec3(0.0f));
}

}  // namespace
