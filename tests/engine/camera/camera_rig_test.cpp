/*
 * Moves a camera rig through simulated frames and checks where it stands and looks: following a
 * target, turning, tilting and zooming on input, and coming in when scenery blocks the view. The
 * tests share one fixture that builds a dinosaur, a rig and the input service. They set a target
 * or input, run frames so that the rig acts on it, then measure. Two measures serve most of them:
 * the pose worked out from the target itself, and the rig's own focus, which may still be on its
 * way there. The scenery tests add a wall to the same layout.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "tests/support/test_game.h"

namespace {

class CameraRigTest : public testing_support::TestGame {
 protected:
  // The members declared below are built before this body runs, so the dinosaur and the rig
  // already exist here.
  CameraRigTest() {
    dinosaur.transform().setPosition({3, 0, 4});
    rig.distance = 6.0f;
    rig.height = 2.0f;
    rig.pitch = 30.0f;
  }
  glm::vec3 rigPosition() const { return rig.object().transform().position(); }
  /// Where the rig sits when it has caught up with the dinosaur.
  glm::vec3 restingPlace() const {
    // Worked out from the target, not from rig.focus(), so the gap to the rig's position measures
    // its lag. At pitch 30 and distance 6 the offset is 3 up and about 5.2 back.
    glm::vec3 focus = dinosaur.transform().position() + glm::vec3(0, rig.height, 0);
    return focus - engine::eulerDegreesToQuat({rig.pitch, rig.yaw, 0}) * glm::vec3(0, 0, rig.distance);
  }
  // Holds during a lag too, since rig.focus() trails along with the rig. It expects the full
  // rig.distance, so it does not fit a rig that a wall has brought closer.
  void expectLooksAtFocus() const {
    glm::vec3 toFocus = glm::normalize(rig.focus() - rigPosition());
    EXPECT_NEAR(glm::dot(rig.object().transform().forward(), toFocus), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(rig.focus(), rigPosition()), rig.distance, 1e-4f);
  }

  engine::SceneObject& dinosaur = object("Dinosaur");
  engine::CameraRig& rig = object("MainCamera").addComponent<engine::CameraRig>();
  engine::Input& input = runtime().service<engine::Input>();
};

TEST_F(CameraRigTest, TakesUpANewTargetAtOnceThenFollowsItSmoothly) {
  rig.setTarget(&dinosaur);
  frames(1);
  EXPECT_NEAR(glm::distance(rigPosition(), restingPlace()), 0.0f, 1e-4f);
  expectLooksAtFocus();

  dinosaur.transform().translate({10, 0, 0});
  frames(1);
  float firstStep = glm::distance(rigPosition(), restingPlace());
  // The target's move opened a gap of 10, so one frame must close some of it but less than half.
  EXPECT_GT(firstStep, 5.0f);  // a lag, not a jump
  EXPECT_LT(firstStep, 10.0f);
  expectLooksAtFocus();
  seconds(3);
  EXPECT_NEAR(glm::distance(rigPosition(), restingPlace()), 0.0f, 1e-3f);

  // With game time stopped, neither the target's move nor the pointer may shift the rig, even by a
  // rounding error.
  runtime().clock().setTimeScale(0.0f);
  glm::vec3 held = rigPosition();
  dinosaur.transform().translate({10, 0, 0});
  input.setAxis("Mouse X", 20);
  frames(10);
  EXPECT_EQ(rigPosition(), held);
}

TEST_F(CameraRigTest, TakesUpANewTargetFromBehindLookingWhereItFaces) {
  for (float facing : {0.0f, 90.0f, -135.0f, 180.0f}) {
    SCOPED_TRACE(facing);
    engine::SceneObject& next = object("Next");
    next.transform().setRotation(engine::eulerDegreesToQuat({0, facing, 0}));
    rig.setTarget(&next);
    frames(1);
    const glm::vec3 look = rig.object().transform().forward();
    const glm::vec3 ahead = next.transform().forward();
    // The rig looks down at its target, so its view is flattened to the ground plane and
    // normalized before the headings are compared.
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(look.x, look.z)), glm::vec2(ahead.x, ahead.z)), 1.0f, 1e-5f);
    expectLooksAtFocus();
  }
  rig.startBehindTarget = false;
  rig.yaw = 10.0f;
  rig.setTarget(&dinosaur);
  frames(1);
  EXPECT_FLOAT_EQ(rig.yaw, 10.0f);
}

TEST_F(CameraRigTest, PointerTurnsAndTiltsAndTheWheelZoomsWithinLimits) {
  rig.setTarget(&dinosaur);
  rig.turnSpeed = 3.0f;
  frames(1);
  // The yaw starts at 0 behind the dinosaur, so 30 at turn speed 3 gives 90 degrees. Axis values
  // are set anew for each frame that needs them: the later check for 90 fails if this 30 also
  // counts in the zoom frame.
  input.setAxis("Mouse X", 30);
  input.setAxis("Mouse Y", 100);  // far up: stops at the lowest tilt
  input.setAxis("Mouse ScrollWheel", 1);
  frames(1);
  EXPECT_FLOAT_EQ(rig.yaw, 90.0f);
  EXPECT_FLOAT_EQ(rig.pitch, rig.minPitch);
  EXPECT_FLOAT_EQ(rig.distance, 4.0f);
  expectLooksAtFocus();
  input.setAxis("Mouse ScrollWheel", -100);
  frames(1);
  EXPECT_FLOAT_EQ(rig.distance, rig.maxDistance);

  rig.turnOnlyWhilePointerHeld = true;
  input.setAxis("Mouse X", 30);
  frames(1);
  EXPECT_FLOAT_EQ(rig.yaw, 90.0f);
  input.pressPointer({10, 10});
  input.setAxis("Mouse X", 30);
  frames(1);
  // The press lets the same motion through: 90 + 30 * 3 = 180.
  EXPECT_FLOAT_EQ(rig.yaw, 180.0f);
}

TEST_F(CameraRigTest, WithoutATargetTheRigStaysWhereTheScenePutIt) {
  rig.object().transform().setPosition({1, 2, 3});
  frames(5);
  rig.setTarget(&dinosaur);
  frames(1);
  scene().remove(dinosaur);
  frames(1);
  // From here on only the rig is read, because restingPlace() would go through the removed
  // dinosaur.
  glm::vec3 last = rigPosition();
  frames(5);
  EXPECT_EQ(rigPosition(), last);
  rig.setTarget(nullptr);
  frames(1);
  EXPECT_EQ(rigPosition(), last);
  EXPECT_EQ(errors(), 0u);
}

// The dinosaur at (3, 0, 4) faces +Z, so the rig rests behind and above it at
// (3, 5, -1.2); a wall across the way at z = 1.4 (its near face at 1.5) lies 2.9 units out
// from the focus along the view.
class CameraRigSceneryTest : public CameraRigTest {
 protected:
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::of(scene()); }
  engine::BoxCollider& wallAcrossTheView(engine::SceneObject* parent = nullptr) {
    engine::SceneObject& wall = object("Wall", parent);
    wall.transform().setPosition({3, 3.5f, 1.4f});
    auto& box = wall.addComponent<engine::BoxCollider>();
    box.size = {4, 4, 0.2f};
    return box;
  }
};

TEST_F(CameraRigSceneryTest, ComesInFrontOfAWallAtOnceAndLooksAtTheFocusFromThere) {
  frames(3);  // the world has stepped: the rig sees a wall from the frame it stands there
  wallAcrossTheView();
  // Makes the new wall known to the physics world before the rig's first frame with a target,
  // which must already come in front of it.
  physics().syncWithScene();
  rig.setTarget(&dinosaur);
  frames(1);
  // The focus is at z = 4 and the near face at 1.5, so 2.5 along the ground is 2.5 / cos 30, about
  // 2.89, along the tilted view.
  EXPECT_NEAR(glm::distance(rig.focus(), rigPosition()), 2.5f / std::cos(glm::radians(30.0f)) - rig.sceneryMargin,
              1e-3f);
  EXPECT_GT(rigPosition().z, 1.5f);
  EXPECT_NEAR(glm::dot(rig.object().transform().forward(), glm::normalize(rig.focus() - rigPosition())), 1.0f, 1e-5f);
  EXPECT_EQ(errors(), 0u);
}

enum class NotScenery { MovesByPhysics, Trigger, PartOfTheTarget, AvoidingOff };

class CameraRigIgnoresTest : public CameraRigSceneryTest, public testing::WithParamInterface<NotScenery> {};

TEST_P(CameraRigIgnoresTest, WhatIsNotSceneryLeavesTheViewWhereItWas) {
  switch (GetParam()) {
    case NotScenery::MovesByPhysics:
      wallAcrossTheView().object().addComponent<engine::PhysicsBody>().isKinematic = true;
      break;
    case NotScenery::Trigger: wallAcrossTheView().isTrigger = true; break;
    case NotScenery::PartOfTheTarget: wallAcrossTheView(&dinosaur); break;
    case NotScenery::AvoidingOff:
      wallAcrossTheView();
      rig.avoidScenery = false;
      break;
  }
  rig.setTarget(&dinosaur);
  frames(2);
  // A wall taken for scenery would hold the rig less than 2.9 from the focus instead of 6.
  EXPECT_NEAR(glm::distance(rigPosition(), restingPlace()), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraRigIgnoresTest,
                         testing::Values(NotScenery::MovesByPhysics, NotScenery::Trigger, NotScenery::PartOfTheTarget,
                                         NotScenery::AvoidingOff));

TEST_F(CameraRigSceneryTest, KeepsTheCarriedCameraClearAndEasesBackOutWhenTheWayOpens) {
  engine::SceneObject& eye = object("Eye", &rig.object());
  eye.addComponent<engine::Camera>();
  // Local up leans with the rig's 30 degree pitch, so the eye sits about 0.87 above the rig and
  // 0.5 nearer the wall's far side.
  eye.transform().setLocalPosition({0, 1, 0});
  engine::BoxCollider& wall = wallAcrossTheView();
  rig.setTarget(&dinosaur);
  frames(2);
  // The camera itself, not the rig's origin, stands in front of the wall.
  EXPECT_GT(eye.transform().position().z, 1.5f);
  EXPECT_LT(eye.transform().position().z, 1.5f + rig.sceneryMargin);

  wall.setEnabled(false);
  frames(1);
  EXPECT_GT(glm::distance(rigPosition(), restingPlace()), 0.5f);  // not a jump back
  seconds(4);
  EXPECT_NEAR(glm::distance(rigPosition(), restingPlace()), 0.0f, 1e-3f);
}

}  // namespace
