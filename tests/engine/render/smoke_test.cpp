/*
 * Sends one frame with the primitive shapes and a trail of particles through the offscreen drawing
 * path and saves the picture for a person to look at. The test asserts nothing about the pixels:
 * it passes when every step runs through, and is skipped where no GL context can be made.
 */
#include "engine/render/headless_context.h"
#include "engine/render/offscreen_framebuffer.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_painter.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace engine::render;

TEST(Smoke, Draws) {
  std::string error;
  auto context = HeadlessContext::create(error);
  if (!context) GTEST_SKIP() << error;
  // The target and the painter are declared after the context, so they are destroyed before it.
  OffscreenFramebuffer target({640, 360});
  target.bind();
  ScenePainter painter;
  FrameView frame;
  frame.camera.position = {0, 4, -10};
  // The camera looks at the origin, so its direction is its own position negated, made unit length
  // as quatLookAtLH requires.
  frame.camera.view = viewFromPose(frame.camera.position,
                                   glm::quatLookAtLH(glm::normalize(-frame.camera.position), glm::vec3(0, 1, 0)));
  MeshDraw ground{MeshShape::Plane, glm::scale(glm::mat4(1), glm::vec3(5)), {0.4f, 0.6f, 0.3f, 1}, "grass"};
  MeshDraw box{MeshShape::Box, glm::translate(glm::mat4(1), {0, 1, 0}), {0.9f, 0.1f, 0.1f, 1}, "bricks"};
  MeshDraw ball{MeshShape::Sphere, glm::translate(glm::mat4(1), {2.5f, 1, 0}), {0.2f, 0.3f, 0.9f, 1}};
  MeshDraw pill{MeshShape::Capsule, glm::translate(glm::mat4(1), {-2.5f, 1, 0}), {0.9f, 0.8f, 0.2f, 1}};
  MeshDraw can{MeshShape::Cylinder, glm::translate(glm::mat4(1), {0, 1, 3}), {0.8f, 0.8f, 0.8f, 1}, "windows"};
  frame.meshes = {ground, box, ball, pill, can};
  // The trail climbs from (-1, 3) to (1.9, 4.45).
  for (int i = 0; i < 30; ++i)
    frame.particles.push_back({{-1 + i * 0.1f, 3 + 0.05f * i, 0}, 0.3f, {1, 0.6f, 0.1f, 0.8f}});
  painter.draw(frame, target.size());
  target.bind();
  auto image = target.read();
  writePng("/tmp/smoke.png", image);
  SUCCEED() << context->rendererName();
}
