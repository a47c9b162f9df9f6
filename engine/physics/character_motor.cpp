/*
 * At each physics step the motor sets up its capsule and body again, probes for ground, writes the
 * horizontal velocity from the stored move input and turns the body by a limited yaw. The input
 * setters only store a direction, so a change shows at the next step. Body and capsule are found
 * or added in onCreate and reached through handles afterwards.
 */
#include "engine/physics/character_motor.h"

#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rotation_math.h"

#include <algorithm>
#include <cmath>

namespace engine {

RAMPAGE_COMPONENT(CharacterMotor) {
  d.field("radius", &CharacterMotor::radius);
  d.field("height", &CharacterMotor::height);
  d.field("speed", &CharacterMotor::speed);
  d.field("turnRate", &CharacterMotor::turnRate);
  d.operation("stop", &CharacterMotor::stop);
}

namespace {
// How far below the feet still counts as standing, m.
constexpr float kGroundProbe = 0.1f;
}  // namespace

void CharacterMotor::setMoveInput(glm::vec3 worldDirection) {
  glm::vec3 flat(worldDirection.x, 0.0f, worldDirection.z);
  float length = glm::length(flat);
  // NaN and infinite input stand still too, and so never reach the body's velocity.
  if (!std::isfinite(length) || length < 1e-4f) {
    moveInput_ = glm::vec3(0.0f);
    return;
  }
  // (3, 5, 4) flattens to length 5 and becomes (0.6, 0, 0.8); (0.3, 0, 0.4) stays as it is and
  // walks at half speed.
  moveInput_ = length > 1.0f ? flat / length : flat;
}

void CharacterMotor::setMoveInputFromStick(glm::vec2 stick, float cameraYawDegrees) {
  float yaw = glm::radians(cameraYawDegrees);
  glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
  glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
  // A full diagonal stick (1, 1) has length 1.41, which setMoveInput cuts to 1, so diagonals are
  // no faster.
  setMoveInput(right * stick.x + forward * stick.y);
}

glm::vec3 CharacterMotor::velocity() const {
  PhysicsBody* body = body_.get();
  return body != nullptr ? body->velocity() : glm::vec3(0.0f);
}

void CharacterMotor::onCreate() {
  PhysicsBody* body = object().getComponent<PhysicsBody>();
  body_.reset(body != nullptr ? body : &object().addComponent<PhysicsBody>());
  CapsuleCollider* capsule = object().getComponent<CapsuleCollider>();
  capsule_.reset(capsule != nullptr ? capsule : &object().addComponent<CapsuleCollider>());
  configureParts();
}

void CharacterMotor::configureParts() {
  if (CapsuleCollider* capsule = capsule_.get()) {
    float r = std::max(radius, 0.01f);
    // A capsule cannot be shorter than its two caps: radius 0.5 with height 0.6 gives 1.0.
    float h = std::max(height, 2.0f * r);
    capsule->radius = r;
    capsule->height = h;
    capsule->axis = 1;
    // Raised by half its height, the capsule has its lowest point at the object's origin.
    capsule->center = glm::vec3(0.0f, h * 0.5f, 0.0f);
    capsule->friction = 0.0f;  // walls slide past; the motor alone decides the ground speed
  }
  if (PhysicsBody* body = body_.get()) {
    body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  }
}

void CharacterMotor::onPhysicsStep() {
  configureParts();  // fields may have changed in the scene or from a script
  PhysicsBody* body = body_.get();
  if (body == nullptr || body->isKinematic || !body->isInWorld()) {
    grounded_ = false;
    return;
  }
  grounded_ = probeGround();
  glm::vec3 wanted = moveInput_ * speed;
  glm::vec3 current = body->velocity();
  // The vertical speed is kept so that falling goes on; sideways speed from pushes is overwritten
  // at each step.
  body->setVelocity(glm::vec3(wanted.x, current.y, wanted.z));
  // The exact comparison works because setMoveInput stores a true zero for tiny input. Without
  // input the character keeps its facing.
  if (moveInput_ != glm::vec3(0.0f)) turnTowards(moveInput_);
}

void CharacterMotor::turnTowards(glm::vec3 direction) {
  // Yaw only: the character stays upright whatever leaned it.
  glm::vec3 facing = object().transform().forward();
  float currentYaw = std::atan2(facing.x, facing.z);
  float targetYaw = std::atan2(direction.x, direction.z);
  // Takes the short way round: from 170 to -170 degrees the difference of -340 becomes 20.
  float turn = std::remainder(targetYaw - currentYaw, 2.0f * glm::pi<float>());
  float maxTurn = glm::radians(std::max(turnRate, 0.0f)) * Clock::kFixedStep;
  float yaw = currentYaw + std::clamp(turn, -maxTurn, maxTurn);
  // The handle is not checked here; onPhysicsStep has done so before calling.
  body_->setRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

bool CharacterMotor::probeGround() const {
  float halfHeight = std::max(height, 2.0f * radius) * 0.5f;
  // The ray starts at mid-height, so ground is still found when the feet have sunk in slightly.
  // With height 2 it reaches 1.1 m down, and only what lies under the centre counts.
  glm::vec3 middle = object().transform().position() + glm::vec3(0.0f, halfHeight, 0.0f);
  QueryFilter filter;
  filter.ignore = &object();
  return PhysicsWorld::of(scene()).rayCast(middle, {0.0f, -1.0f, 0.0f}, halfHeight + kGroundProbe, filter).has_value();
}

}  // namespace engine
