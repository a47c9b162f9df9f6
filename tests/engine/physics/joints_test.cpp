/*
 * Hangs bodies on joints and checks when a joint holds, when it lets go and what it reports. One
 * test loads a joint with a weight against several limits, the other swings a door about a post
 * and then removes the post.
 */
#include "engine/physics/physics_joint.h"
#include "tests/engine/physics/physics_fixture.h"

#include <algorithm>

namespace physics_testing {
namespace {

using JointsTest = PhysicsTest;

// A break force of 0 means the joint never breaks, which the last case covers.
TEST_F(JointsTest, AJointBreaksOnceUnderMoreThanItsBreakForce) {
  struct Case {
    float breakForce;
    bool breaks;
  };
  // A 10 kg weight pulls with 98.1 N.
  for (const Case c : {Case{50.0f, true}, Case{500.0f, false}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.breakForce);
    auto& weight = bodyBox("Weight", {0, 5, 0});
    weight.mass = 10.0f;
    // No connected body is set, so the weight hangs from a fixed point in the world.
    auto& chain = weight.object().addComponent<engine::PhysicsJoint>();
    chain.breakForce = c.breakForce;
    // The middle of the top face of the 1 m box.
    chain.anchor = {0, 0.5f, 0};
    auto& log = logOn(weight.object());
    seconds(1);
    if (c.breaks) {
      ASSERT_EQ(log.breakForces.size(), 1u);
      EXPECT_GE(log.breakForces.front(), c.breakForce);
      // The reported force should be near the weight's own pull, with some room above 98.1 N.
      EXPECT_LE(log.breakForces.front(), 130.0f);
      EXPECT_TRUE(chain.isBroken());
      EXPECT_LT(weight.object().transform().position().y, 2.0f);  // fell once let go
    } else {
      EXPECT_TRUE(log.breakForces.empty());
      EXPECT_NEAR(weight.object().transform().position().y, 5.0f, 0.05f);
    }
    scene().removeNow(weight.object());
  }
}

TEST_F(JointsTest, AHingeHoldsTwoBodiesTogetherUntilOneGoes) {
  auto& post = bodyBox("Post", {0, 5, 0}, /*kinematic=*/true);
  // The door spans x from 0.1 to 1.9 and so overlaps the post, which reaches 0.5. It can only
  // swing freely if the joined pair does not collide.
  auto& door = bodyBox("Door", {1, 5, 0}, false, {1.8f, 0.2f, 1});
  auto& hinge = door.object().addComponent<engine::PhysicsJoint>();
  hinge.kind = "hinge";
  hinge.connectedBody = &post;
  // Given in the door's own space: 1 m left of its centre is the post's centre, (0, 5, 0).
  hinge.anchor = {-1, 0, 0};
  hinge.axis = {0, 0, 1};
  float lowest = 5.0f;
  for (int i = 0; i < 90; ++i) {
    frames(1);
    glm::vec3 at = door.object().transform().position();
    lowest = std::min(lowest, at.y);
    ASSERT_NEAR(glm::distance(at, glm::vec3(0, 5, 0)), 1.0f, 0.05f);  // still on the hinge
    ASSERT_NEAR(at.z, 0.0f, 0.01f);                                   // turning about Z only
  }
  // The centre swings on a 1 m radius about y = 5, so its lowest point is 4.
  EXPECT_NEAR(lowest, 4.0f, 0.05f);  // swung right down

  scene().remove(post.object());  // a link whose neighbour goes holds nothing, not the world
  seconds(1);
  EXPECT_LT(door.object().transform().position().y, 0.0f);
}

}  // namespace
}  // namespace physics_testing
