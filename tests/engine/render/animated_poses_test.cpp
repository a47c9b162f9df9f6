// Animation state shows on the drawn pose only: lunges, leg swings and death falls, never
// written back to the scene.

#include "engine/render/animated_poses.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "tests/support/test_game.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::render::AnimatedPoses;

// glm matrices are stored by column: column 3 is the position, and columns 1 and 2 are the
// object's own up and forward axes. Normalizing takes out any scale.
glm::vec3 positionOf(const glm::mat4& m) { return glm::vec3(m[3]); }
glm::vec3 upOf(const glm::mat4& m) { return glm::normalize(glm::vec3(m[1])); }
glm::vec3 forwardOf(const glm::mat4& m) { return glm::normalize(glm::vec3(m[2])); }

// Builds a Dinosaur with a Model below it that carries the animator, and hangs the body, two legs
// and a tail under that Model.
class AnimatedPosesTest : public testing_support::TestGame {
 protected:
  AnimatedPosesTest() {
    dinosaur = &object("Dinosaur");
    dinosaur->transform().setPosition({5, 0, 5});
    dinosaur->transform().setEulerDegrees({0, 90, 0});  // facing world +X
    model = &object("Model", dinosaur);
    animator = &model->addComponent<engine::Animator>();
    body = &object("Body", model);
    for (const char* name : {"LegFrontLeft", "LegFrontRight", "Tail"}) legs.push_back(&object(name, model));
  }

  // The same poses object serves every call in a test, so it can remember when a state was first
  // seen. Times should not run backwards within a test.
  glm::mat4 drawnAt(double time, const engine::SceneObject& object) {
    poses.beginFrame(time);
    return poses.worldMatrix(object);
  }

  AnimatedPoses poses;
  engine::SceneObject* dinosaur;
  engine::SceneObject* model;
  engine::Animator* animator;
  engine::SceneObject* body;
  std::vector<engine::SceneObject*> legs;
};

TEST_F(AnimatedPosesTest, AttackLungesAlongTheModelsForwardAndEasesBack) {
  const glm::vec3 resting = positionOf(drawnAt(0.0, *body));
  EXPECT_EQ(resting, body->transform().position());

  animator->setBool("isAttack", true);
  // The result is dropped on purpose: without this call the attack would first be seen at 1 +
  // kLungeIn, and the lunge would only be starting there.
  drawnAt(1.0, *body);  // the attack is seen starting
  const glm::vec3 lunged = positionOf(drawnAt(1.0 + AnimatedPoses::kLungeIn, *body));
  EXPECT_NEAR(lunged.x - resting.x, AnimatedPoses::kLungeReach, 1e-3f) << "forward is world +X here";
  EXPECT_NEAR(lunged.z, resting.z, 1e-3f);
  EXPECT_EQ(body->transform().position(), resting) << "the scene keeps its pose";

  animator->setBool("isAttack", false);
  // Marks the start of the way back, just as the earlier call marked the start of the lunge.
  drawnAt(2.0, *body);
  EXPECT_GT(positionOf(drawnAt(2.0 + AnimatedPoses::kLungeOut * 0.5, *body)).x, resting.x);
  EXPECT_NEAR(positionOf(drawnAt(2.0 + AnimatedPoses::kLungeOut, *body)).x, resting.x, 1e-4f);
}

TEST_F(AnimatedPosesTest, LegsSwingInTurnOnlyWhileRunning) {
  const glm::vec3 still = forwardOf(drawnAt(0.0, *legs[0]));
  animator->setBool("isRun", true);
  frames(9);  // a quarter stride of state time: the swing is near its peak
  const glm::mat4 left = drawnAt(0.4, *legs[0]);
  const glm::mat4 right = drawnAt(0.4, *legs[1]);
  // The dot product with world up is the sine of the leg's pitch: zero when level, with a sign
  // that tells which way it swings.
  const float leftPitch = glm::dot(forwardOf(left), glm::vec3(0, 1, 0));
  const float rightPitch = glm::dot(forwardOf(right), glm::vec3(0, 1, 0));
  EXPECT_GT(std::abs(leftPitch), 0.1f) << "a leg swings about its hip";
  // The product is negative only if the two pitches have opposite signs, whichever leg happens to
  // be in front.
  EXPECT_LT(leftPitch * rightPitch, 0.0f) << "neighbouring legs swing opposite ways";
  EXPECT_EQ(forwardOf(drawnAt(0.4, *legs[2])), still) << "only objects named Leg* swing";

  animator->setBool("isRun", false);
  // No frames run in between, so the leg must be back at rest at the first pose drawn after the
  // run ends.
  EXPECT_EQ(forwardOf(drawnAt(0.5, *legs[0])), still);
}

TEST_F(AnimatedPosesTest, DeathRollsTheObjectOntoItsSide) {
  auto& stag = object("Stag");
  auto& player = stag.addComponent<engine::ClipPlayer>();
  player.clips = {{"Idle", 1.0f, true}, {"Death", 1.5f, false}};
  frames(1);
  EXPECT_NEAR(glm::dot(upOf(drawnAt(0.0, stag)), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);

  player.play("Death");
  frames(60);  // past the fall
  // The object's up axis was parallel to world up before (dot 1); a dot of 0 means it has tipped
  // by 90 degrees.
  EXPECT_NEAR(glm::dot(upOf(drawnAt(1.0, stag)), glm::vec3(0, 1, 0)), 0.0f, 1e-3f) << "lying on its side";
  EXPECT_EQ(stag.transform().rotation(), glm::quat(1, 0, 0, 0)) << "the scene keeps its pose";
}

}  // namespace
