// The orbit camera and the free-flying inspection camera, frame by frame at 1/60 s.

#include "tests/support/test_game.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics_body.h"
#include "game/player/camera_movement.h"
#include "game/player/orbit_cam.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

namespace player_tests {
namespace {

using game::CameraMovement;
using game::OrbitCam;

constexpr float kFrame = 1.0f / 60.0f;

class OrbitCamTest : public testing_support::TestGame {
 protected:
  // The object is posed while inactive, because the camera takes its starting angles from that
  // placement; they can be read as soon as this returns, before a frame has run.
  OrbitCam& camera(glm::vec3 eulerDegrees, bool withTarget = true) {
    auto& o = object("Camera", nullptr, false);
    o.transform().setPosition({3.0f, 4.0f, 5.0f});
    o.transform().setEulerDegrees(eulerDegrees);
    auto& cam = o.addComponent<OrbitCam>();
    if (withTarget) {
      auto& target = object("Target");
      target.transform().setPosition({10.0f, 0.0f, 0.0f});
      cam.target.reset(&target);
    }
    o.setActive(true);
    return cam;
  }
};

TEST_F(OrbitCamTest, ThePitchIsReadFromThePlacementAndClampedOnTheFirstFrame) {
  struct Case {
    const char* what;
    float pitchAtCreation;
    float readAs;
    float afterFirstFrame;
  };
  // The upper limit is 80. A reading of 350 is within one turn, so it is not brought back to -10
  // and the clamp takes it to 80: a camera placed looking slightly up ends up looking steeply
  // down.
  for (Case c : {Case{"level", 30.0f, 30.0f, 30.0f}, Case{"straight down", 90.0f, 90.0f, 80.0f},
                 Case{"10 degrees up reads 350 and is not wrapped", -10.0f, 350.0f, 80.0f}}) {
    SCOPED_TRACE(c.what);
    OrbitCam& cam = camera({c.pitchAtCreation, 20.0f, 0.0f});
    EXPECT_NEAR(cam.rotationXAxis, c.readAs, 1e-3f);
    if (c.pitchAtCreation != 90.0f) {  // straight down has no yaw of its own
      EXPECT_NEAR(cam.rotationYAxis, 20.0f, 1e-3f);
    }
    frames(1);
    EXPECT_NEAR(cam.rotationXAxis, c.afterFirstFrame, 1e-3f);
    // On its sphere round the target, looking at it.
    glm::vec3 toTarget = cam.target->transform().position() - cam.object().transform().position();
    EXPECT_NEAR(glm::length(toTarget), cam.distance, 1e-3f);
    EXPECT_NEAR(glm::dot(glm::normalize(toTarget), cam.object().transform().forward()), 1.0f, 1e-4f);
    // Both objects go before the next row builds its own pair, so no earlier camera or target is
    // left in the scene.
    scene().removeNow(cam.object());
    scene().removeNow(*cam.target);
    frames(1);
  }
}

TEST_F(OrbitCamTest, WithoutATargetTheCameraStaysPut) {
  OrbitCam& cam = camera({90.0f, 0.0f, 0.0f}, false);
  frames(5);
  EXPECT_EQ(cam.object().transform().position(), glm::vec3(3.0f, 4.0f, 5.0f));
  // The pitch is still 90, beyond the limit of 80, after five frames: without a target the clamp
  // does not run either.
  EXPECT_NEAR(cam.rotationXAxis, 90.0f, 1e-3f);
}

TEST_F(OrbitCamTest, VelocitiesTurnTheCameraAndDecay) {
  OrbitCam& cam = camera({20.0f, 0.0f, 0.0f});
  cam.velocityX = 6.0f;
  frames(1);
  // The velocity is added to the yaw in full, 6 degrees in one frame, and is not scaled by the
  // frame time. Only the decay is: 6 * (1 - 2/60) leaves 5.8.
  EXPECT_NEAR(cam.rotationYAxis, 6.0f, 1e-3f);
  EXPECT_NEAR(cam.velocityX, 6.0f * (1.0f - kFrame * 2.0f), 1e-4f);
}

TEST_F(OrbitCamTest, ItsOwnBodyDoesNotSpin) {
  auto& o = object("Camera", nullptr, false);
  // The body is added before the camera and the object is activated last, so the camera finds it
  // when it starts.
  auto& body = o.addComponent<engine::PhysicsBody>();
  o.addComponent<OrbitCam>();
  o.setActive(true);
  EXPECT_TRUE(body.freezeRotationX && body.freezeRotationY && body.freezeRotationZ);
}

TEST(ClampAngle, WrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  // One turn at most is added or taken off before the clamp. -370 becomes -10 and stays, while
  // -730 becomes only -370 and is clamped to -20; a second turn would have given -10.
  for (Case c : {Case{350, -20, 80, 80}, Case{-370, -20, 80, -10}, Case{370, -20, 80, 10}, Case{-730, -20, 80, -20},
                 Case{45, -20, 80, 45}, Case{-30, -20, 80, -20}}) {
    EXPECT_FLOAT_EQ(OrbitCam::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
  }
}

class CameraMovementTest : public testing_support::TestGame {
 protected:
  CameraMovementTest() {
    auto& o = object("Camera");
    // The camera starts pitched and turned on purpose: movement along its own axes would then
    // differ from movement along the world's, and the position checks below would fail.
    o.transform().setEulerDegrees({10.0f, 30.0f, 0.0f});
    cam = &o.addComponent<CameraMovement>();
  }
  engine::Input& input() { return runtime().service<engine::Input>(); }
  glm::vec3 position() { return cam->object().transform().position(); }
  CameraMovement* cam = nullptr;
};

TEST_F(CameraMovementTest, ArrowsMoveAlongWorldAxesEachAtSpeed) {
  input().press("Right");
  input().press("Up");
  frames(60);  // one second
  EXPECT_NEAR(position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(position().z, 2.0f, 1e-3f);
  // Two arrows together cover 2 units on each axis, about 2.83 in all, so the diagonal is faster
  // than a single arrow and is not normalised.
  EXPECT_NEAR(glm::length(position()), 2.0f * glm::root_two<float>(), 1e-3f);
  input().release("Right");
  input().release("Up");
  input().press("Left");
  input().press("Down");
  // Half a second the other way takes 1 unit off each axis, from 2 back to 1.
  frames(30);
  EXPECT_NEAR(position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(position().z, 1.0f, 1e-3f);
}

TEST_F(CameraMovementTest, TheWheelMovesUpAndForwardInWorldAxesAndLeavesTheRotation) {
  glm::quat before = cam->object().transform().rotation();
  input().setAxis("Mouse ScrollWheel", 1.5f);
  frames(1);
  // A wheel value of 1.5 moves 3 units up and 3 forward within a single frame, so the step is not
  // scaled by the frame time.
  EXPECT_NEAR(position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(position().z, 3.0f, 1e-4f);
  input().setAxis("Mouse X", 5.0f);  // no button held: no turn
  frames(1);
  EXPECT_EQ(cam->object().transform().rotation(), before);
  EXPECT_EQ(cam->rotationX, 0.0f);
}

TEST_F(CameraMovementTest, DraggingTurnsThePitchStopsAt45AndTheYawHasNoLimit) {
  input().pressPointer({10.0f, 10.0f});
  frames(1);
  for (int i = 0; i < 10; ++i) {
    input().setAxis("Mouse Y", 60.0f);  // 100 degrees a frame at the default sensitivity
    input().setAxis("Mouse X", 120.0f);
    frames(1);
  }
  EXPECT_FLOAT_EQ(cam->rotationY, 45.0f);
  // The yaw gains 200 degrees a frame, and ten frames leave 2000: the field accumulates and is not
  // wrapped at 360. The pitch would have reached 1000 but is held at 45.
  EXPECT_NEAR(cam->rotationX, 2000.0f, 0.1f);
  glm::vec3 angles = cam->object().transform().localEulerDegrees();
  EXPECT_NEAR(angles.x, 315.0f, 1e-2f);  // -45: looking up
}

}  // namespace
}  // namespace player_tests
