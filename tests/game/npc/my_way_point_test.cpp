/*
 * Walks an object along the children of a path object and checks how the walk ends: forward it
 * stops at the last waypoint, in reverse it goes round again, and with no waypoints it stands
 * still. The walker's `num` is the index it is heading for and `go` tells whether it is still
 * walking. The tests step frames and watch those two fields, the position and the log.
 */
#include "tests/support/test_game.h"

#include "engine/core/scene.h"
#include "game/npc/my_way_point.h"

#include <gtest/gtest.h>

namespace npc_tests {
namespace {

using game::MyWayPoint;

class MyWayPointTest : public testing_support::TestGame {
 protected:
  /// A walker at the origin and a path of three waypoints 3 units apart along +X.
  MyWayPoint& walker(bool reverse) {
    auto& path = object("Path");
    for (int i = 0; i < 3; ++i) object("wp" + std::to_string(i), &path).transform().setPosition({3.0f * (i + 1), 0, 0});
    // The walker stays inactive until its fields are set, so that it first runs with the path,
    // speed and direction already in place.
    auto& o = object("Walker", nullptr, false);
    auto& w = o.addComponent<MyWayPoint>();
    w.path = engine::ObjectHandle(&path);
    w.speed = 6.0f;
    w.minDistance = 0.2f;
    w.reverse = reverse;
    o.setActive(true);
    return w;
  }
  /// The waypoints the walker heads for, one entry per change, over `seconds`.
  std::vector<int> visits(MyWayPoint& w, double seconds) {
    // The first entry is the target at the moment of the call, before a frame has run, which is
    // why a reverse walk lists 2 first.
    std::vector<int> order{w.num};
    for (int frame = 0; frame < seconds * 60; ++frame) {
      frames(1);
      if (w.num != order.back()) order.push_back(w.num);
    }
    return order;
  }
};

TEST_F(MyWayPointTest, AForwardWalkEndsOnTheLastWaypointAndSaysSoOnce) {
  MyWayPoint& w = walker(false);
  visits(w, 3.0);
  EXPECT_FALSE(w.go);
  // The index is back at 0 once the walk is over, so the position, not `num`, shows where it
  // ended. It may stop up to `minDistance` short, hence the tolerance of 0.2.
  EXPECT_EQ(w.num, 0);
  glm::vec3 end = w.object().transform().position();
  EXPECT_NEAR(glm::distance(end, glm::vec3(9, 0, 0)), 0.0f, 0.2f);
  frames(60);
  EXPECT_EQ(w.object().transform().position(), end) << "it stays there";
  std::size_t outside = 0;
  for (const auto& line : log.lines()) outside += line.text == "outside";
  EXPECT_EQ(outside, 1u);
}

TEST_F(MyWayPointTest, AReverseWalkLoopsFromTheLastWaypointForEver) {
  MyWayPoint& w = walker(true);
  // At 6 units a second the legs take about 1.5, 0.5 and 0.5 s, then 1, 0.5 and 0.5 s for the
  // second round, starting with the 6 units from the first waypoint back to the last. That is 4.5
  // s, so 4.7 s ends just after the third turn towards waypoint 2.
  EXPECT_EQ(visits(w, 4.7), (std::vector<int>{2, 1, 0, 2, 1, 0, 2}));
  EXPECT_TRUE(w.go);
}

TEST_F(MyWayPointTest, AWalkerWithoutWaypointsSaysSoOnceAndStands) {
  auto& path = object("Empty");
  auto& w = object("Walker").addComponent<MyWayPoint>();
  w.path = engine::ObjectHandle(&path);
  frames(30);
  EXPECT_EQ(errors(), 1u);
  EXPECT_EQ(w.object().transform().position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace npc_tests
