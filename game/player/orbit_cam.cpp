/*
 * Derives a camera's rotation and position from two angles and a target. onCreate takes the
 * starting angles from the object's placement and freezes the rotation of a PhysicsBody, if there
 * is one, so that physics does not turn it. After animation, the velocities are added to the
 * angles, the camera is placed, and only then do the velocities decay.
 */
#include "game/player/orbit_cam.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_body.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace game {

RAMPAGE_COMPONENT(OrbitCam) {
  d.field("target", &OrbitCam::target);
  d.field("distance", &OrbitCam::distance);
  d.field("yMinLimit", &OrbitCam::yMinLimit);
  d.field("yMaxLimit", &OrbitCam::yMaxLimit);
  d.field("smoothTime", &OrbitCam::smoothTime);
  d.field("rotationYAxis", &OrbitCam::rotationYAxis);
  d.field("rotationXAxis", &OrbitCam::rotationXAxis);
  d.field("velocityX", &OrbitCam::velocityX);
  d.field("velocityY", &OrbitCam::velocityY);
}

void OrbitCam::onCreate() {
  glm::vec3 angles = object().transform().eulerDegrees();
  rotationYAxis = angles.y;
  rotationXAxis = angles.x;
  if (auto* body = object().getComponent<engine::PhysicsBody>()) {
    body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  }
}

void OrbitCam::onAfterAnimation() {
  if (!target) return;
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  glm::quat rotation = engine::eulerDegreesToQuat({rotationXAxis, rotationYAxis, 0.0f});
  // At zero angles, with distance 5 and the target at the origin, this gives (0, 0, -5), from
  // where the camera faces the target along +Z.
  glm::vec3 position = rotation * glm::vec3(0.0f, 0.0f, -distance) + target->transform().position();
  engine::Transform& transform = object().transform();
  transform.setRotation(rotation);
  transform.setPosition(position);
  // Capped at 1 so that a long frame stops the motion instead of reversing it: smoothTime 2 and a
  // 0.6 s frame give 1.2, which would turn a velocity of 10 into -2.
  float t = std::clamp(runtime().clock().frameTime() * smoothTime, 0.0f, 1.0f);
  velocityX += (0.0f - velocityX) * t;
  velocityY += (0.0f - velocityY) * t;
}

float OrbitCam::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  // Low bound first, so limits set the wrong way round still give a value.
  if (angle < min) return min;
  return angle > max ? max : angle;
}

}  // namespace game
