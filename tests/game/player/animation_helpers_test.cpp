/*
 * Checks three small components that drive a character or a prop through its Animator.
 * AnimationSet is tested on bools it sets, by time or by touch; IKHandling on the right-hand goal
 * it leaves on the Animator; AimScript on the direction the forearm bone faces. The arm tests
 * share a fixture that registers the bone with the Animator, and they change fields between frames
 * to see that the next frame follows them.
 */
#include "tests/support/test_game.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "game/player/aim_script.h"
#include "game/player/animation_set.h"
#include "game/player/ik_handling.h"

#include <gtest/gtest.h>

namespace player_tests {
namespace {

using testing_support::TestGame;

TEST_F(TestGame, AnimationSetSwingsEveryHalfPeriodForAsLongAsItLives) {
  auto& prop = object("Swing");
  auto& animator = prop.addComponent<engine::Animator>();
  auto& swing = prop.addComponent<game::AnimationSet>();
  swing.animator.reset(&animator);
  std::vector<bool> seen;
  // The samples lie 0.1 s either side of 4, 8 and 12 s, so each pair brackets one flip of the
  // bool: false to true, true to false, then false to true.
  for (double at : {3.9, 4.1, 7.9, 8.1, 11.9, 12.1}) {
    // `seconds` takes a length of time, so the clock is subtracted to land on the absolute moment;
    // small overshoots then do not add up over the six samples.
    seconds(at - runtime().clock().gameTime());
    seen.push_back(animator.getBool("goBack"));
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, false, true}));
}

TEST_F(TestGame, APoleRisesWhenTheDinosaurTouchesItAndStaysUp) {
  auto& pole = object("Pole");
  pole.setTag("pole");
  auto& animator = pole.addComponent<engine::Animator>();
  auto& set = pole.addComponent<game::AnimationSet>();
  set.animator.reset(&animator);
  auto& hit = object("HitBox");
  hit.setTag("Hit");
  auto& dino = object("Dinosaur");
  dino.setTag("Player");

  set.touchedBy(hit);
  EXPECT_FALSE(animator.getBool("goUp"));
  set.touchedBy(dino);
  // A second touch must leave the pole up, which would fail if a touch toggled the bool.
  set.touchedBy(dino);
  EXPECT_TRUE(animator.getBool("goUp"));

  pole.setTag("Untagged");
  // The first animator already has `goUp` set, so a fresh one is needed to show that touching an
  // object without the pole tag changes nothing.
  auto& other = object("Other").addComponent<engine::Animator>();
  set.animator.reset(&other);
  set.touchedBy(dino);
  EXPECT_FALSE(other.getBool("goUp")) << "only a pole rises";
}

class ArmTest : public TestGame {
 protected:
  ArmTest() {
    auto& body = object("Character");
    animator = &body.addComponent<engine::Animator>();
    forearm = &object("Forearm", &object("UpperArm", &body));
    forearm->transform().setPosition({1.0f, 1.5f, 0.0f});
    // The bone is found through this entry: the aim test sets no bone itself, yet expects `chest`
    // to hold the forearm. The entry must therefore exist before AimScript is added.
    animator->bones.entries.push_back({"RightLowerArm", engine::ObjectHandle(forearm)});
    target = &object("Target");
    target->transform().setPosition({1.0f, 1.5f, 5.0f});
  }
  engine::Animator* animator;
  engine::SceneObject* forearm;
  engine::SceneObject* target;
};

TEST_F(ArmTest, IkPullsTheRightHandByItsWeight) {
  auto& ik = animator->object().addComponent<game::IKHandling>();
  ik.IKTarget = engine::ObjectHandle(target);
  for (float weight : {0.0f, 0.5f, 1.0f}) {
    ik.IKWeight = weight;
    frames(1);
    const engine::IkGoal& goal = animator->ikGoal(engine::IkLimb::RightHand);
    EXPECT_FLOAT_EQ(goal.positionWeight, weight);
    // The goal's position is the target's even at weight 0; only the weight says how strongly it
    // pulls.
    EXPECT_EQ(goal.position, target->transform().position());
    EXPECT_FLOAT_EQ(goal.rotationWeight, 0.0f) << "no rotation goal";
  }
}

TEST_F(ArmTest, AimPointsTheForearmAtTheTargetThenTurnsItByTheOffset) {
  auto& aim = animator->object().addComponent<game::AimScript>();
  aim.Target = engine::ObjectHandle(target);
  EXPECT_EQ(aim.chest.get(), forearm) << "the field holds the forearm";
  // The target moves after the component was added, so the aim has to use its current position.
  // The direction is now (0, 3, 3), 45 degrees up, which the offset check below depends on.
  target->transform().setPosition({1.0f, 4.5f, 3.0f});
  frames(1);
  glm::vec3 toTarget = glm::normalize(target->transform().position() - forearm->transform().position());
  EXPECT_NEAR(glm::dot(forearm->transform().forward(), toTarget), 1.0f, 1e-5f);

  aim.Offset = {0.0f, 90.0f, 0.0f};
  frames(1);
  // For this direction the bone's own right is +X. A yaw about the world's vertical axis would
  // give about (0.7, 0.7, 0) instead and fail, so the check tells the two apart.
  glm::vec3 aimedRight = glm::normalize(glm::cross(glm::vec3(0, 1, 0), toTarget));
  EXPECT_NEAR(glm::dot(forearm->transform().forward(), aimedRight), 1.0f, 1e-4f)
      << "a yaw of 90 in the bone's axes turns it to its own right";
}

}  // namespace
}  // namespace player_tests
