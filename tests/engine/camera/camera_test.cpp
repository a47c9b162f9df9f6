/*
 * Projects world points through the camera's view and projection matrices and checks on which side
 * of the screen they land, for both perspective and orthographic views.
 */
#include "engine/camera/camera.h"

#include "tests/support/test_game.h"

namespace {

using CameraTest = testing_support::TestGame;

glm::vec3 toScreen(const engine::Camera& camera, glm::vec3 world) {
  // Dividing by w turns clip coordinates into screen ones, where visible points lie between -1 and
  // 1 on every axis.
  glm::vec4 clip = camera.projectionMatrix(16.0f / 9.0f) * camera.viewMatrix() * glm::vec4(world, 1.0f);
  return glm::vec3(clip) / clip.w;
}

TEST_F(CameraTest, ThingsAheadRightAndAboveLandWhereTheViewerSeesThem) {
  auto& eye = object("Eye");
  eye.transform().setPosition({5, 1, 0});
  eye.transform().setEulerDegrees({0, -90, 0});  // looking along world -X: its right is world +Z
  auto& camera = eye.addComponent<engine::Camera>();
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    camera.orthographic = orthographic;
    glm::vec3 ahead = toScreen(camera, {0, 1, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    EXPECT_GT(toScreen(camera, {0, 1, 1}).x, 0.0f);
    EXPECT_GT(toScreen(camera, {0, 2, 0}).y, 0.0f);
    // The absolute value covers both projections: a point behind the eye comes out above 1 in
    // perspective and below -1 in orthographic.
    EXPECT_GT(std::abs(toScreen(camera, {10, 1, 0}).z), 1.0f);  // behind the camera: clipped
  }
}

}  // namespace
