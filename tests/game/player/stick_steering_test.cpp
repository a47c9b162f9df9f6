/*
 * Drives a dinosaur with the stick and checks both results of one input: the body moves relative
 * to the camera, and the animation starts and stops with it. StickSteering reads the stick and the
 * rig's yaw, moves the object through its CharacterMotor, and calls bound operations when movement
 * starts or stops. Those bindings reach the AnimationLoader on the child model, which sets `isRun`
 * on the Animator.
 */
#include "tests/support/test_game.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_motor.h"
#include "game/gameplay/animation_loader.h"
#include "game/player/stick_steering.h"

#include <gtest/gtest.h>

namespace player_tests {
namespace {

using SteeringTest = testing_support::TestGame;

TEST_F(SteeringTest, TheStickWalksTheDinosaurAwayFromTheCameraAndRunsItsAnimation) {
  auto& ground = object("Ground");
  // The box is 1 high and centred at -0.5, so its top lies at y 0, where the dinosaur starts.
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<engine::BoxCollider>().size = {100, 1, 100};
  auto& rig = object("Camera").addComponent<engine::CameraRig>();
  // With the camera turned, pushing the stick forward must lead along +X; steering along world
  // axes would go along +Z and fail.
  rig.yaw = 90.0f;  // looking along +X

  auto& dino = object("Dinosaur", nullptr, false);
  dino.addComponent<engine::CharacterMotor>().speed = 4.0f;
  auto& model = object("Model", &dino);
  auto& animator = model.addComponent<engine::Animator>();
  model.addComponent<AnimationLoader>().dinosaur.reset(&model);
  auto& steering = dino.addComponent<game::StickSteering>();
  steering.camera.reset(&rig);
  engine::OperationBinding run, idle;
  run.target.reset(&model);
  // The operation is looked up by component and operation name, so these strings must match the
  // names the loader is known by.
  run.component = "AnimationLoader";
  run.operation = "run";
  idle = run;
  idle.operation = "idle";
  steering.startedMoving = {run};
  steering.stoppedMoving = {idle};
  dino.setActive(true);

  auto& input = runtime().service<engine::Input>();
  input.setStick({0.0f, 1.0f});
  seconds(1.0);
  glm::vec3 at = dino.transform().position();
  // One second at speed 4 gives about 4 units; the tolerance leaves room for getting under way.
  EXPECT_NEAR(at.x, 4.0f, 0.4f);
  EXPECT_NEAR(at.z, 0.0f, 0.05f);
  EXPECT_TRUE(animator.getBool("isRun"));

  input.setStick({0.0f, 0.0f});
  seconds(0.5);
  EXPECT_FALSE(animator.getBool("isRun"));
  EXPECT_NEAR(glm::distance(dino.transform().position(), at), 0.0f, 0.2f) << "it stops with the stick";
}

}  // namespace
}  // namespace player_tests
