#include "tests/support/test_game.h"

#include "app/autoplay/level_targets.h"
#include "engine/motion/motion_path.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace autoplay_tests {
namespace {

using autoplay::Ball;
using autoplay::OrientedBox;
using autoplay::Target;

// The bot skips the exact strike test (and look-ahead steps) for a target whose ball
// (Target::ballWithin) stays clear: the ball must hold the predicted body at every moment of
// the stretch, on every kind of path, or the bot would miss a strike it would have made.
struct Case {
  const char* name;
  std::vector<glm::vec3> points;
  bool closed = false;
  bool loop = false;
  float speed = 6.0f;
  bool orientToPath = true;
  float secondsBefore = 1.0f;  // how long it follows its path before the prediction
  bool paused = false;
};

class TargetPredictionTest : public testing_support::TestGame {
 protected:
  /// A car-sized box off its object's centre, following `c`'s path for `c.secondsBefore`.
  Target target(const Case& c) {
    auto& root = object("Path");
    for (glm::vec3 p : c.points) object("Point", &root).transform().setPosition(p);
    auto& path = root.addComponent<engine::MotionPath>();
    path.closed = c.closed;
    auto& car = object("Car");
    auto& box = car.addComponent<engine::BoxCollider>();
    box.size = glm::vec3(2.0f, 1.5f, 4.5f);
    box.center = glm::vec3(0.3f, 0.75f, 1.0f);
    auto& follower = car.addComponent<engine::PathFollower>();
    follower.startOnStart = false;
    follower.path = &path;
    follower.speed = c.speed;
    follower.loop = c.loop;
    follower.orientToPath = c.orientToPath;
    frames(1);
    follower.startFollowing();
    seconds(c.secondsBefore);
    if (c.paused) follower.pause();
    return Target{autoplay::TargetKind::Car, &car, nullptr, nullptr, autoplay::worldBox(box), &follower};
  }
};

/// How far the body's own ball reaches out of `ball` (<= 0: it is held).
float reachesOut(const Ball& ball, const OrientedBox& body) {
  Ball own = autoplay::boundingBall(body);
  return glm::distance(own.centre, ball.centre) + own.radius - ball.radius;
}

TEST_F(TargetPredictionTest, TheBallOfAStretchHoldsThePredictedBodyThroughoutAndTheStrikesThatMeetIt) {
  const std::vector<Case> cases = {
      {"a hairpin", {{0, 0, 0}, {12, 0, 0}, {12, 0, 1.5f}, {0, 0, 1.5f}}, false, false, 7.0f},
      {"unevenly spaced points", {{0, 0, 0}, {0.4f, 0, 0}, {30, 0, 6}, {30.5f, 0, 6}, {60, 0, -12}}},
      {"round the seam of a closed path", {{0, 0, 0}, {8, 0, 0}, {8, 0, 8}, {0, 0, 8}}, true, true, 6.0f, true, 5.0f},
      {"past the end of an open looping path", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false, true, 6.0f, true, 3.0f},
      {"backwards", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {20, 0, 10}}, false, false, -5.0f},
      {"not turned with its path", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false, false, 6.0f, false},
      {"halted, driving on within the stretch",
       {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}},
       false,
       false,
       6.0f,
       true,
       1.0f,
       true},
  };
  const std::pair<float, float> stretches[] = {
      {0.05f, 0.35f}, {1.05f, 1.35f}, {4.9f, 5.3f}, {2.0f, 12.0f}, {0.01f, 45.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target t = target(c);
    for (auto [from, to] : stretches) {
      SCOPED_TRACE(testing::Message() << "from " << from << " s to " << to << " s");
      Ball ball = t.ballWithin(from, to);
      for (int i = 0; i <= 200; ++i) {
        float s = from + (to - from) * i / 200.0f;
        OrientedBox body = t.bodyIn(s);
        ASSERT_LE(reachesOut(ball, body), 0.0f) << "at " << s << " s";
        // A strike box standing where the body will be meets it, and is never passed over.
        OrientedBox strike{body.center + glm::vec3(1.5f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f)};
        ASSERT_TRUE(autoplay::overlaps(strike, body));
        ASSERT_FALSE(autoplay::apart(autoplay::boundingBall(strike), ball, 0.05f)) << "at " << s << " s";
      }
      // A single moment: the ball is the body's own, round its path point.
      EXPECT_LE(reachesOut(t.ballIn(to), t.bodyIn(to)), 1e-4f);
    }
  }
}

}  // namespace
}  // namespace autoplay_tests
