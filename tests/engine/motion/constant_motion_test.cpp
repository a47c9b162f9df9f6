#include "engine/motion/constant_motion.h"

#include "tests/support/test_game.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using ConstantMotionTest = testing_support::TestGame;

TEST_F(ConstantMotionTest, TurnsAndMovesInItsOwnOrWorldAxesInGameTime) {
  struct Case {
    bool worldSpace;
    glm::vec3 position;  // after one second from a start turned 90 degrees about world Y
    glm::vec3 forward;
  };
  // The object starts facing world +X; its own Z axis is then world X.
  const Case cases[] = {
      {false, {2, 0, 0}, {0, -1, 0}},  // 90 deg/s about its own X (world -Z): nose goes down
      {true, {0, 0, 2}, {1, 0, 0}},    // about world X: the nose stays on the axis
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.worldSpace ? "world" : "local");
    auto& wheel = object("Wheel");
    wheel.transform().setEulerDegrees({0, 90, 0});
    auto& motion = wheel.addComponent<engine::ConstantMotion>();
    motion.turnAxis = {1, 0, 0};
    motion.degreesPerSecond = 90.0f;
    motion.velocity = {0, 0, 2};
    motion.worldSpace = c.worldSpace;
    runtime().clock().setTimeScale(0.0f);
    seconds(1);
    EXPECT_EQ(wheel.transform().position(), glm::vec3(0.0f));
    runtime().clock().setTimeScale(1.0f);
    frames(60);
    // Moving along its own axes while it turns bends the track; compare the straight parts.
    if (c.worldSpace) {
      EXPECT_NEAR(glm::distance(wheel.transform().position(), c.position), 0.0f, 1e-3f);
    } else {
      EXPECT_NEAR(wheel.transform().position().x, 2.0f * 2.0f / glm::pi<float>(), 0.05f);
    }
    EXPECT_NEAR(glm::distance(wheel.transform().forward(), c.forward), 0.0f, 1e-3f);
    scene().removeNow(wheel);
  }
}

TEST_F(ConstantMotionTest, SwitchedOffItHoldsTheObjectStill) {
  auto& fan = object("Fan");
  auto& motion = fan.addComponent<engine::ConstantMotion>();
  motion.degreesPerSecond = 180.0f;
  frames(30);
  glm::quat held = fan.transform().rotation();
  motion.setEnabled(false);
  frames(30);
  EXPECT_EQ(fan.transform().rotation(), held);
  motion.setEnabled(true);
  frames(30);
  EXPECT_NEAR(std::abs(glm::dot(fan.transform().rotation(), glm::quat(1, 0, 0, 0))), 0.0f, 1e-3f);  // 180 deg
}

TEST_F(ConstantMotionTest, ARateAxisOrTimeScaleChangedMidRunTakesEffectAtTheNextFrame) {
  auto& fan = object("Fan");
  auto& motion = fan.addComponent<engine::ConstantMotion>();
  motion.degreesPerSecond = 90.0f;
  auto turnedBy = [&](float degrees, glm::vec3 axis) {
    return std::abs(glm::dot(fan.transform().rotation(), glm::angleAxis(glm::radians(degrees), axis)));
  };
  frames(60);
  EXPECT_NEAR(turnedBy(90, {0, 1, 0}), 1.0f, 1e-4f);
  motion.degreesPerSecond = -90.0f;
  frames(60);
  EXPECT_NEAR(turnedBy(0, {0, 1, 0}), 1.0f, 1e-4f);
  motion.turnAxis = {2, 0, 0};  // any length
  frames(60);
  EXPECT_NEAR(turnedBy(-90, {1, 0, 0}), 1.0f, 1e-4f);
  runtime().clock().setTimeScale(0.5f);
  frames(60);
  EXPECT_NEAR(turnedBy(-135, {1, 0, 0}), 1.0f, 1e-4f);
}

}  // namespace
