#pragma once
// Moves a character on the ground: a dynamic capsule that never tips over, walked by a move
// input and turned towards where it goes. Gravity pulls it down and the world's colliders
// stop it, so it slides along walls and cannot pass through them. The character's origin is
// at its feet: the capsule stands on it.
//
// On creation the motor takes the PhysicsBody and CapsuleCollider of its object, adding
// them when missing, and keeps them set from its own fields: the capsule sized by `radius`
// and `height` with no friction, the body's rotation frozen. While the body is kinematic
// (a scripted hold) the motor moves nothing.
//
// Input: setMoveInput with a world direction, or setMoveInputFromStick with a stick and a
// camera's yaw. The input holds until changed; stop() clears it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/glm.hpp>

namespace engine {

class CapsuleCollider;
class PhysicsBody;

class CharacterMotor : public Component {
 public:
  /// Capsule radius, m.
  float radius = 0.5f;
  /// Capsule height, feet to top, m.
  float height = 2.0f;
  /// Speed at full input, m/s.
  float speed = 5.0f;
  /// Fastest turn towards the direction of motion, degrees per second.
  float turnRate = 540.0f;

  /// Walks along `worldDirection` (its up part is ignored); a length below 1 walks slower,
  /// above 1 counts as 1. Zero stands still.
  void setMoveInput(glm::vec3 worldDirection);
  /// Walks by a stick (x right, y forward, each -1 .. 1) seen from a camera turned
  /// `cameraYawDegrees` about world up (0 looks along +Z).
  void setMoveInputFromStick(glm::vec2 stick, float cameraYawDegrees);
  /// Stands still.
  void stop() { setMoveInput(glm::vec3(0.0f)); }
  /// The move input in world space, length 0 .. 1.
  glm::vec3 moveInput() const { return moveInput_; }

  /// True when the ground was under the feet at the last physics step.
  bool isGrounded() const { return grounded_; }
  /// The body's velocity, m/s.
  glm::vec3 velocity() const;

  void onCreate() override;
  void onPhysicsStep() override;

 private:
  void configureParts();
  void turnTowards(glm::vec3 direction);
  bool probeGround() const;

  Handle<PhysicsBody> body_;
  Handle<CapsuleCollider> capsule_;
  glm::vec3 moveInput_{0.0f};
  bool grounded_ = false;
};

}  // namespace engine
