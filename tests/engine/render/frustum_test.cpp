// Culling must never drop what the camera sees: a mesh is skipped only when wholly outside.

#include "engine/render/frustum.h"

#include "engine/render/frame_view.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::render::Frustum;

TEST(Frustum, KeepsWhatTheCameraMaySeeAndDropsTheRest) {
  engine::render::CameraView camera;
  camera.position = {0, 0, 0};
  camera.view = engine::render::viewFromPose(camera.position, glm::quat(1, 0, 0, 0));  // looking along +Z
  const Frustum seen = Frustum::fromClipMatrix(camera.projection(16.0f / 9.0f) * camera.view);
  struct Case {
    glm::vec3 centre;
    float radius;
    bool kept;
  };
  const Case cases[] = {
      {{0, 0, 10}, 1, true},     // straight ahead
      {{0, 0, -10}, 1, false},   // behind
      {{0, 0, -1}, 2, true},     // behind but reaching round the camera
      {{40, 0, 10}, 1, false},   // far off to the right
      {{40, 0, 10}, 35, true},   // a big one whose edge is in view
      {{0, 0, 2000}, 1, false},  // past the far plane
      {{0, 12, 20}, 1, true},    // high up, inside the 60 degree view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(seen.mayContainSphere(c.centre, c.radius), c.kept)
        << c.centre.x << " " << c.centre.y << " " << c.centre.z;
  }
}

TEST(Frustum, BoundingSphereHoldsTheWholeScaledAndTurnedShape) {
  glm::mat4 world = glm::translate(glm::mat4(1), {3, 4, 5});
  world = glm::rotate(world, 0.7f, glm::vec3(0, 1, 0));
  world = glm::scale(world, {10, 2, 4});
  const glm::vec4 sphere = engine::render::boundingSphereOf(world);
  EXPECT_EQ(glm::vec3(sphere), glm::vec3(3, 4, 5));
  for (float x : {-0.5f, 0.5f}) {
    for (float y : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) {
        EXPECT_LE(glm::length(glm::vec3(world * glm::vec4(x, y, z, 1)) - glm::vec3(sphere)), sphere.w + 1e-4f);
      }
    }
  }
}

}  // namespace
