#pragma once
// A rigid body: makes its object, and the colliders on it and below it, move under physics.
//
// Dynamic (the default): gravity, forces and contacts move it, and the world writes its pose
// back to the object after every step. Moving the object's transform yourself teleports it.
// Kinematic: the object's transform drives it (animation, paths, code); it pushes dynamic
// bodies out of its way and is not pushed back. Its velocity is measured from its motion.
//
// Units: metres, kilograms, seconds; angular values in radians per second. Fields may be
// changed at any time; a change takes effect at the next step, or at once when one of the
// operations below is called.

#include "engine/core/component.h"
#include "engine/physics/physics_field.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class PhysicsWorld;

namespace physics_detail {
struct BodyRecord;
}

/// How addForce reads its vector.
enum class ForceKind {
  Force,          ///< N, spread over the next step
  Acceleration,   ///< m/s², spread over the next step, whatever the mass
  Impulse,        ///< N·s, at once
  VelocityChange  ///< m/s, at once, whatever the mass
};

class PhysicsBody : public Component {
 public:
  /// kg; ignored while kinematic.
  PhysicsField<float> mass = 1.0f;
  PhysicsField<bool> useGravity = true;
  /// Driven by the object's transform instead of by forces.
  PhysicsField<bool> isKinematic = false;
  /// Velocity decays as e^(-drag·t); 0 = none, 1/s.
  PhysicsField<float> drag = 0.0f;
  /// Angular velocity decays as e^(-angularDrag·t), 1/s.
  PhysicsField<float> angularDrag = 0.05f;
  /// Locks turning about the world axis (contacts and torques no longer turn it).
  PhysicsField<bool> freezeRotationX = false;
  PhysicsField<bool> freezeRotationY = false;
  PhysicsField<bool> freezeRotationZ = false;

  /// m/s; zero while the body is not in the world.
  glm::vec3 velocity() const;
  /// Sets the velocity of a dynamic body at once (ignored while kinematic).
  void setVelocity(glm::vec3 metresPerSecond);
  /// rad/s about the world axes.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 radiansPerSecond);

  /// Pushes a dynamic body through its centre of mass; ignored while kinematic.
  void addForce(glm::vec3 force, ForceKind kind = ForceKind::Force);
  /// addForce(impulse, ForceKind::Impulse): N·s, at once.
  void addImpulse(glm::vec3 impulse) { addForce(impulse, ForceKind::Impulse); }
  /// Pushes the body away from `position`: `force` at the explosion, falling off linearly to
  /// nothing at `radius` m (measured to the nearest point of the body's bounds; radius 0 = no
  /// falloff). `upwardsModifier` m lowers the point the push seems to come from, which
  /// throws bodies upwards. Nothing happens to a body beyond the radius.
  void addExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceKind kind = ForceKind::Force);

  /// Sets the world rotation of the body and its object at once.
  void setRotation(glm::quat worldRotation);
  /// Turns the body towards `target` by at most `maxDegrees`; returns the new rotation.
  glm::quat rotateTowards(glm::quat target, float maxDegrees);
  /// Sets the world position of the body and its object at once (a teleport).
  void setPosition(glm::vec3 worldPosition);

  /// True while the body is in the physics world (active, enabled, not removed).
  bool isInWorld() const { return record_ != nullptr; }
  /// True while the world has put the dynamic body to sleep: it came to rest, and the step
  /// leaves it alone until a contact, a force or a move of what it rests on wakes it.
  bool isAsleep() const;

  void onEnabled() override;
  void onDisabled() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world() const;
  physics_detail::BodyRecord* record_ = nullptr;
  std::uint64_t physicsId_ = 0;
};

}  // namespace engine
