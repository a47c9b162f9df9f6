/*
 * Walks a NavigationAgent to a destination or through a list of waypoints and checks its place,
 * heading and arrival against speed times time. The fixture's one agent starts at height 1 while
 * its goals lie at height 0, so distances and arrival must leave height out.
 */
#include "engine/navigation/navigation_agent.h"

#include "tests/support/test_game.h"

namespace {

class NavigationAgentTest : public testing_support::TestGame {
 protected:
  NavigationAgentTest() { agent.object().transform().setPosition({0, 1, 0}); }
  glm::vec3 at() const { return agent.object().transform().position(); }

  engine::NavigationAgent& agent = object("Enemy").addComponent<engine::NavigationAgent>();
};

TEST_F(NavigationAgentTest, WalksStraightOverTheGroundAndStopsWithinTheStoppingDistance) {
  agent.speed = 4.0f;
  agent.stoppingDistance = 2.0f;
  agent.angularSpeed = 720.0f;
  agent.setDestination({10, 0, 0});
  // Measured over the ground: counting the height of 1 would give about 10.05.
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 10.0f);
  seconds(1);
  EXPECT_NEAR(at().x, 4.0f, 1e-3f);
  EXPECT_EQ(at().y, 1.0f);  // heights are the ground's business
  EXPECT_NEAR(glm::length(agent.velocity()), 4.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(agent.object().transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_FALSE(agent.hasArrived());
  seconds(2);
  EXPECT_TRUE(agent.hasArrived());
  EXPECT_NEAR(agent.remainingDistance(), 2.0f, 1e-4f);
  EXPECT_NEAR(at().x, 8.0f, 1e-4f);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

  // No new destination is set: the shorter stopping distance alone sends the arrived agent on for
  // the last 2 units.
  agent.stoppingDistance = 0.0f;  // let closer in, as an enemy's chase does
  seconds(1);
  EXPECT_NEAR(at().x, 10.0f, 1e-4f);
  EXPECT_TRUE(agent.hasArrived());
}

TEST_F(NavigationAgentTest, WalksThroughWaypointsInTurnAtItsTurningSpeed) {
  agent.speed = 2.0f;
  agent.angularSpeed = 90.0f;
  agent.setPath({{0, 0, 2}, {2, 0, 2}});
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 4.0f);
  seconds(1.5);  // over the corner, a little way along the second leg
  EXPECT_NEAR(glm::distance(at(), glm::vec3(1, 1, 2)), 0.0f, 1e-3f);
  // Turned part of the way only: 90 degrees per second, for the half second since the corner.
  float heading =
      glm::degrees(std::atan2(agent.object().transform().forward().x, agent.object().transform().forward().z));
  // Facing starts at +Z, heading 0; 0.5 s at 90 degrees a second gives 45, and the slack is about
  // one frame's 1.5 degrees.
  EXPECT_NEAR(heading, 45.0f, 1.6f);
  seconds(1);
  EXPECT_TRUE(agent.hasArrived());
  EXPECT_NEAR(glm::distance(at(), glm::vec3(2, 1, 2)), 0.0f, 1e-4f);
}

TEST_F(NavigationAgentTest, HoldsWhileStoppedSwitchedOffOrFrozenAndGoesOnAfter) {
  // Far off, so that the agent does not run out of path during the three rounds of holding and
  // walking on.
  agent.setDestination({0, 0, 100});
  auto hold = [&](const char* what, auto on, auto off) {
    SCOPED_TRACE(what);
    on();
    glm::vec3 held = at();
    seconds(1);
    EXPECT_EQ(at(), held);
    off();
    seconds(1);
    EXPECT_GT(at().z, held.z + 3.0f);
  };
  hold(
      "isStopped", [&] { agent.isStopped = true; }, [&] { agent.isStopped = false; });
  hold(
      "switched off", [&] { agent.setEnabled(false); }, [&] { agent.setEnabled(true); });
  hold(
      "time scale 0", [&] { runtime().clock().setTimeScale(0.0f); }, [&] { runtime().clock().setTimeScale(1.0f); });
  agent.resetPath();
  glm::vec3 standing = at();
  seconds(1);
  EXPECT_EQ(at(), standing);
  // Without a path there is nothing to have arrived at, so standing still does not count.
  EXPECT_FALSE(agent.hasArrived());
}

}  // namespace
