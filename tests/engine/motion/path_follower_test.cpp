/*
 * Checks that a PathFollower moves its object along the curve of a MotionPath at the set speed,
 * and that the curve keeps up with its waypoints. The fixture builds a path from child objects and
 * a walker that waits, so a test can set loop or arrivedOperation before it calls startFollowing()
 * and lets game time run. Expected places come from speed times time, at 60 frames to the second.
 * The last test needs no walker: it changes waypoints and reads the curve after a frame.
 */
#include "engine/motion/path_follower.h"

#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

#include <functional>

namespace {

// Stands in for the game component that listens for the end of a walk.
class ArrivalProbe : public engine::Component {
 public:
  int arrivals = 0;
  void walkDone() { ++arrivals; }
};

}  // namespace

// The string here is what arrivedOperation must spell: the follower reaches walkDone by this
// registered name.
RAMPAGE_COMPONENT(ArrivalProbe) { d.operation("walkDone", &ArrivalProbe::walkDone); }

namespace {

using engine::PathFollower;

class PathFollowerTest : public testing_support::TestGame {
 protected:
  /// A path of child waypoints at `points`.
  engine::MotionPath& path(std::initializer_list<glm::vec3> points, bool closed = false) {
    // Each point becomes a child of the root in list order, which is also the order along the
    // curve. An empty list leaves a root without waypoints.
    auto& root = object("Path");
    for (glm::vec3 p : points) object("Point", &root).transform().setPosition(p);
    auto& motionPath = root.addComponent<engine::MotionPath>();
    motionPath.closed = closed;
    return motionPath;
  }
  /// A follower that waits to be started, on a new object "Walker".
  PathFollower& follower(engine::MotionPath* on, float speed) {
    auto& walker = object("Walker").addComponent<PathFollower>();
    // Turned off before the first frame runs, so that frame can start the component without
    // setting it moving; the walker stays put until startFollowing().
    walker.startOnStart = false;
    walker.path = on;
    walker.speed = speed;
    frames(1);
    return walker;
  }
  glm::vec3 at(const PathFollower& f) const { return f.object().transform().position(); }
};

TEST_F(PathFollowerTest, MovesAtItsSpeedAlongTheCurveAndFacesTheWayItGoes) {
  auto& walker = follower(&path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), 6.0f);
  walker.startFollowing();
  EXPECT_EQ(at(walker), glm::vec3(0, 0, 0));
  glm::vec3 previous = at(walker);
  // At 6 units a second a frame covers 6 / 60 = 0.1 units, and 120 frames make the 12 units
  // checked at the end.
  for (int frame = 0; frame < 120; ++frame) {
    frames(1);
    EXPECT_NEAR(glm::distance(previous, at(walker)), 6.0f / 60.0f, 0.005f) << "frame " << frame;
    glm::vec3 step = at(walker) - previous;
    EXPECT_GT(glm::dot(walker.object().transform().forward(), glm::normalize(step)), 0.99f) << "frame " << frame;
    previous = at(walker);
  }
  EXPECT_NEAR(walker.distanceAlong(), 12.0f, 0.01f);
}

TEST_F(PathFollowerTest, PausedOrFrozenAndResumedCarriesOnFromTheSamePoint) {
  auto& walker = follower(&path({{0, 0, 0}, {20, 0, 0}}), 4.0f);
  walker.startFollowing();
  // x is 4 after this second and 8 after the last one. Either hold of 10 seconds would add 40
  // units if time leaked through, enough to run to the end at 20.
  seconds(1);
  glm::vec3 held = at(walker);
  walker.pause();
  seconds(10);
  EXPECT_EQ(at(walker), held);
  walker.resume();
  runtime().clock().setTimeScale(0.0f);
  seconds(10);
  EXPECT_EQ(at(walker), held);
  runtime().clock().setTimeScale(1.0f);
  seconds(1);
  EXPECT_NEAR(at(walker).x, 8.0f, 0.01f);
}

TEST_F(PathFollowerTest, SpeedChangesTakeEffectAtOnceAndKeepAPauseInPlace) {
  auto& walker = follower(&path({{0, 0, 0}, {50, 0, 0}}), 2.0f);
  walker.startFollowing();
  seconds(1);
  walker.pause();
  // A new speed must not end the pause: 1 s at 2 plus 2 s at 3 gives 8, while moving during the
  // paused second would give 11.
  walker.setSpeed(3.0f);
  seconds(1);
  EXPECT_TRUE(walker.isPaused());
  walker.resume();
  seconds(2);
  EXPECT_NEAR(walker.distanceAlong(), 2.0f + 6.0f, 0.01f);
}

TEST_F(PathFollowerTest, LoopWrapsRoundAClosedPathAndRestartsAnOpenOne) {
  for (bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    auto& square = path({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}}, closed);
    auto& walker = follower(&square, 10.0f);
    walker.loop = true;
    walker.startFollowing();
    float length = square.curve().length();
    // One lap takes length / 10 seconds and the extra half second adds 5 units, so both kinds of
    // path should read 5 and not length + 5.
    seconds(length / 10.0f + 0.5);
    EXPECT_TRUE(walker.isMoving());
    EXPECT_NEAR(walker.distanceAlong(), 5.0f, 0.2f);
    EXPECT_NEAR(glm::distance(at(walker), square.curve().pointAt(5.0f)), 0.0f, 0.2f);
    scene().removeNow(walker.object());
    scene().removeNow(square.object());
  }
}

TEST_F(PathFollowerTest, StopsOnTheLastPointAndCallsItsObjectByName) {
  auto& walker = follower(&path({{0, 0, 0}, {3, 0, 4}, {6, 0, 0}}), 5.0f);
  auto& probe = walker.object().addComponent<ArrivalProbe>();
  walker.arrivedOperation = "walkDone";
  walker.startFollowing();
  // Five seconds leave time to spare after the arrival, so a call repeated on later frames would
  // raise the count above 1.
  seconds(5);
  EXPECT_TRUE(walker.hasArrived());
  EXPECT_FALSE(walker.isMoving());
  EXPECT_NEAR(glm::distance(at(walker), glm::vec3(6, 0, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(probe.arrivals, 1);
  walker.startFollowing();  // a fresh start goes from the beginning again
  EXPECT_EQ(at(walker), glm::vec3(0, 0, 0));
  EXPECT_TRUE(walker.isMoving());
  EXPECT_EQ(errors(), 0u);
}

TEST_F(PathFollowerTest, AMissingOrEmptyPathIsLoggedAndNothingMoves) {
  for (engine::MotionPath* on : {static_cast<engine::MotionPath*>(nullptr), &path({})}) {
    SCOPED_TRACE(on ? "empty path" : "no path");
    log.clear();
    auto& walker = follower(on, 5.0f);
    walker.object().transform().setPosition({1, 2, 3});
    walker.startFollowing();
    seconds(1);
    EXPECT_EQ(at(walker), glm::vec3(1, 2, 3));
    EXPECT_FALSE(walker.isMoving());
    EXPECT_TRUE(log.contains(on ? "has no waypoints" : "PathFollower.path is empty", engine::LogLevel::Error));
  }
}

TEST_F(PathFollowerTest, TheCurveBendsTheFrameAfterAWaypointOrThePathMoves) {
  struct Case {
    const char* change;
    std::function<void(engine::MotionPath&)> apply;
    glm::vec3 end;  // where the curve ends afterwards
  };
  const Case cases[] = {
      {"the last waypoint moves",
       [](engine::MotionPath& p) {
         p.object().children().back()->transform().setPosition({20, 0, 0});
       },
       {20, 0, 0}},
      {"the path object moves, and its waypoints with it",
       [](engine::MotionPath& p) {
         p.object().transform().setPosition({0, 5, 0});
       },
       {10, 5, 0}},
      {"the last waypoint leaves the path",
       [](engine::MotionPath& p) { p.object().children().back()->setParent(nullptr); },
       {0, 0, 0}},
      {"a waypoint's child moves, and the waypoint stays",
       [](engine::MotionPath& p) {
         auto& below = p.scene().createObject("Below", p.object().children().back());
         below.transform().setPosition({3, 3, 3});
       },
       {10, 0, 0}},
      {"a waypoint is added",
       [](engine::MotionPath& p) {
         p.scene().createObject("Point", &p.object()).transform().setPosition({10, 0, 10});
       },
       {10, 0, 10}},
      {"a listed waypoint moves",
       [this](engine::MotionPath& p) {
         auto& listed = object("Listed");
         p.waypoints = {engine::ObjectHandle(p.object().children().front()), engine::ObjectHandle(&listed)};
         frames(1);
         // The list takes over from the children: Listed still stands at the origin, so the curve
         // ends there and no longer at x = 10.
         EXPECT_NEAR(glm::distance(p.curve().pointAt(1e6f), glm::vec3(0.0f)), 0.0f, 1e-4f);
         listed.transform().setPosition({0, 0, 30});
       },
       {0, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto& on = path({{0, 0, 0}, {10, 0, 0}});
    frames(1);
    // An open curve holds its end for distances beyond its length, so 1e6 reads the last waypoint.
    // Reading it before the change also exposes a curve that is not rebuilt afterwards.
    ASSERT_NEAR(glm::distance(on.curve().pointAt(1e6f), glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
    c.apply(on);
    frames(1);
    const glm::vec3 end = on.curve().pointAt(1e6f);
    EXPECT_NEAR(glm::distance(end, c.end), 0.0f, 1e-4f);
    scene().removeNow(on.object());
  }
}

}  // namespace
