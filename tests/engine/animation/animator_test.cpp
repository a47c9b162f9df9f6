/*
 * Drives an animator frame by frame and checks its parameters, its state time, its inverse
 * kinematics goals and its bone lookup. Two small components act as helpers: one writes a goal for
 * the right hand in each pass, the other throws. The tests read the goals after stepping frames,
 * so what they see is the result of the last pass. Content such as parameters and bones goes in
 * through the field descriptions.
 */
#include "engine/animation/animator.h"

#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

namespace animation_tests {

/// Pulls the right hand to a point, as a character's IK helper would.
class ReachForPoint : public engine::Component, public engine::IkPassReceiver {
 public:
  glm::vec3 point{1.0f, 2.0f, 3.0f};
  float weight = 1.0f;
  int passes = 0;
  // Sets the goal afresh on each pass, because goals do not carry over to a frame in which no
  // helper sets them. The raw weight is handed on, leaving the limit to the animator.
  void onIkPass(engine::Animator& animator) override {
    ++passes;
    animator.setIkPositionWeight(engine::IkLimb::RightHand, weight);
    animator.setIkPosition(engine::IkLimb::RightHand, point);
  }
};

/// A broken helper: its fault must not stop the others.
class FaultyReach : public engine::Component, public engine::IkPassReceiver {
 public:
  void onIkPass(engine::Animator&) override { engine::throwFault("FaultyReach.target is empty"); }
};

}  // namespace animation_tests

using animation_tests::FaultyReach;
using animation_tests::ReachForPoint;
// The macro gets unqualified names at global scope, which is why the using declarations come
// first.
RAMPAGE_COMPONENT(ReachForPoint) {}
RAMPAGE_COMPONENT(FaultyReach) {}

namespace {

using engine::Animator;
using engine::IkLimb;
using engine::Json;

class AnimatorTest : public testing_support::TestGame {
 protected:
  // Must stay above animator, whose initializer uses it: members are built in declaration order.
  engine::SceneObject& body = object("Raptor");
  Animator& animator = body.addComponent<Animator>();
};

TEST_F(AnimatorTest, BoolParametersAndSpeed) {
  animator.description().field("parameters")->write(animator, Json{{"isRun", true}}, nullptr);
  EXPECT_TRUE(animator.getBool("isRun"));
  // A parameter that was never set reads as false and raises no fault.
  EXPECT_FALSE(animator.getBool("isAttack"));
  animator.setBool("isAttack", true);
  animator.setBool("isRun", false);
  EXPECT_TRUE(animator.getBool("isAttack"));
  EXPECT_FALSE(animator.getBool("isRun"));

  animator.setSpeed(0.5f);
  seconds(2.0);
  // Two seconds at half speed advance the state by 1.0, and the tolerance allows for frame
  // rounding.
  EXPECT_NEAR(animator.stateTime(), 1.0, 0.02);
  animator.setSpeed(0.0f);
  double frozen = animator.stateTime();
  frames(10);
  EXPECT_EQ(animator.stateTime(), frozen);
}

TEST_F(AnimatorTest, IkPassRunsEveryFrameAndGoalsLapseWhenTheHelperStops) {
  auto& reach = body.addComponent<ReachForPoint>();
  // This helper throws in each pass, yet the count of 3 below shows that neither the frame loop
  // nor the other helper stops.
  body.addComponent<FaultyReach>();
  reach.weight = 3.0f;  // clamped to 1
  frames(3);
  EXPECT_EQ(reach.passes, 3);
  const engine::IkGoal& goal = animator.ikGoal(IkLimb::RightHand);
  EXPECT_EQ(goal.position, glm::vec3(1, 2, 3));
  EXPECT_EQ(goal.positionWeight, 1.0f);
  EXPECT_EQ(animator.ikGoal(IkLimb::LeftHand).positionWeight, 0.0f);
  EXPECT_TRUE(log.contains("FaultyReach.onIkPass", engine::LogLevel::Error));

  reach.setEnabled(false);
  frames(1);
  EXPECT_EQ(reach.passes, 3);
  EXPECT_EQ(animator.ikGoal(IkLimb::RightHand).positionWeight, 0.0f);

  reach.setEnabled(true);
  animator.ikPass = false;
  frames(1);
  EXPECT_EQ(reach.passes, 3);
}

TEST_F(AnimatorTest, HelpersAddedOrRemovedAfterThePassesBeganJoinOrLeaveTheNextPass) {
  // Running passes before any helper exists catches a helper list that is built once and not
  // renewed.
  frames(2);  // passes with no helper yet
  auto& reach = body.addComponent<ReachForPoint>();
  frames(1);
  EXPECT_EQ(reach.passes, 1);

  auto& later = body.addComponent<ReachForPoint>();
  later.point = {4, 5, 6};
  frames(1);
  EXPECT_EQ(reach.passes, 2);
  EXPECT_EQ(later.passes, 1);
  // Both helpers write the right hand, and the one added later runs last, so its point wins.
  EXPECT_EQ(animator.ikGoal(IkLimb::RightHand).position, glm::vec3(4, 5, 6));  // in component order

  scene().remove(later);
  frames(2);  // a pass into the freed helper would be caught by the sanitizers
  // Two more passes take the count from 2 to 4, and the remaining helper's point is back in force.
  EXPECT_EQ(reach.passes, 4);
  EXPECT_EQ(animator.ikGoal(IkLimb::RightHand).position, glm::vec3(1, 2, 3));
}

TEST_F(AnimatorTest, BonesMapToObjectsAndAMissingRigLogsOnce) {
  EXPECT_EQ(animator.boneTransform("RightLowerArm"), nullptr);
  // The repeated lookup is deliberate: two misses must give one warning, not one per call.
  EXPECT_EQ(animator.boneTransform("RightLowerArm"), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);

  auto& forearm = object("Forearm", &object("Arm", &body));
  // Resolves paths relative to holder, which must be set before the first write. An unknown path
  // gives null.
  struct Resolver : engine::ReferenceResolver {
    engine::SceneObject* holder;
    engine::SceneObject* resolveObject(std::string_view path) const override { return holder->findChild(path); }
  } resolver;
  resolver.holder = &body;
  const engine::FieldDescription& bones = *animator.description().field("bones");
  bones.write(animator, Json{{"RightLowerArm", "Arm/Forearm"}}, &resolver);
  EXPECT_EQ(animator.boneTransform("RightLowerArm"), &forearm);
  EXPECT_EQ(animator.boneTransform("LeftHand"), nullptr);

  // Two different refusals: "RightForearm" is not an accepted bone name, though its path resolves,
  // while "RightHand" fails because its path leads to no object.
  EXPECT_THROW(bones.write(animator, Json{{"RightForearm", "Arm/Forearm"}}, &resolver), engine::ContentFault);
  EXPECT_THROW(bones.write(animator, Json{{"RightHand", "Arm/Nothing"}}, &resolver), engine::ContentFault);
}

}  // namespace
