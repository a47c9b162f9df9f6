/*
 * Drives a CharacterMotor across flat ground one frame at a time and checks where it ends up, how
 * it faces and how it reads a stick. Each test gets its ground and character from character(),
 * then either steers through walkTo() or sets an input directly and lets frames run.
 */
#include "engine/physics/character_motor.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_testing {
namespace {

class CharacterMotorTest : public PhysicsTest {
 protected:
  engine::CharacterMotor& character() {
    // The ground is 1 m thick and centred at y = -0.5, so its top is at y = 0 and a standing
    // character's position has y near 0.
    box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& dino = object("Dino");
    return dino.addComponent<engine::CharacterMotor>();
  }
  /// Steers towards `target` like the autoplay bot does, for `seconds` of game time.
  void walkTo(engine::CharacterMotor& motor, glm::vec3 target, double secondsToWalk) {
    for (int i = 0; i < static_cast<int>(secondsToWalk * 60); ++i) {
      glm::vec3 toTarget = target - motor.object().transform().position();
      // Height is dropped so that only the distance along the ground decides when to stop.
      toTarget.y = 0;
      // The input is set anew each frame because the direction changes as the character moves.
      // Inside 0.1 m it stops, which is why the walking test allows an error of 0.15 m.
      glm::length(toTarget) > 0.1f ? motor.setMoveInput(toTarget) : motor.stop();
      frames(1);
    }
  }
};

TEST_F(CharacterMotorTest, WalksToAPointFacingItsWayAndStops) {
  auto& motor = character();
  motor.speed = 4.0f;
  // At 4 m/s the 5 m take about 1.25 s, which leaves time to come to rest before the checks.
  walkTo(motor, {5, 0, 0}, 3.0);
  glm::vec3 at = motor.object().transform().position();
  EXPECT_NEAR(glm::distance(at, glm::vec3(5, 0, 0)), 0.0f, 0.15f);
  EXPECT_NEAR(glm::length(motor.velocity()), 0.0f, 0.05f);
  EXPECT_TRUE(motor.isGrounded());
  EXPECT_NEAR(glm::distance(motor.object().transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(motor.object().transform().up(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(CharacterMotorTest, StopsAtAWallInItsWay) {
  auto& motor = character();
  box("Wall", {3, 1.5f, 0}, {1, 3, 10});
  // The target lies behind the wall, so walkTo() keeps pushing to the end and the wall alone holds
  // the character back.
  walkTo(motor, {6, 0, 0}, 4.0);
  glm::vec3 at = motor.object().transform().position();
  EXPECT_NEAR(at.x, 3.0f - 0.5f - motor.radius, 0.05f);  // touching the wall's near face
  EXPECT_NEAR(at.z, 0.0f, 0.05f);
  EXPECT_NEAR(at.y, 0.0f, 0.05f);
  EXPECT_NEAR(glm::distance(motor.object().transform().up(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(CharacterMotorTest, AStickInputIsReadInTheCamerasFrame) {
  auto& motor = character();
  motor.setMoveInputFromStick({0, 1}, 90.0f);  // stick forward, camera looking along +X
  EXPECT_NEAR(glm::distance(motor.moveInput(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  motor.setMoveInputFromStick({1, 0}, 0.0f);  // stick right, camera along +Z
  EXPECT_NEAR(glm::distance(motor.moveInput(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(CharacterMotorTest, AKinematicBodyHoldsTheCharacterWhereItIs) {
  auto& motor = character();
  // Lets the character settle first, because the position is later compared exactly.
  frames(10);
  motor.object().getComponent<engine::PhysicsBody>()->isKinematic = true;
  glm::vec3 held = motor.object().transform().position();
  motor.setMoveInput({1, 0, 0});
  seconds(1);
  EXPECT_EQ(motor.object().transform().position(), held);
}

}  // namespace
}  // namespace physics_testing
