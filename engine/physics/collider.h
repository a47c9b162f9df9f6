#pragma once
// A collider gives its object a shape in the physics world. It belongs to the body
// (PhysicsBody) on its object or its nearest ancestor and moves with it; without one it is
// static and follows its object's transform. A trigger collider is not solid: it reports
// the colliders that start and stop overlapping it (onTriggerEntered / onTriggerLeft) and
// pushes nothing. Switching the component off takes the collider out of the world, with a
// trigger-left report for every overlap it was in.
//
// Fields may be changed at any time; the world picks the change up before its next step or
// query. Concrete shapes: BoxCollider, SphereCollider, CapsuleCollider.

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_field.h"

#include <cstdint>

namespace engine {

class PhysicsBody;
class PhysicsWorld;

namespace physics_detail {
struct ColliderRecord;
}

class Collider : public Component {
 public:
  /// Not solid: overlaps are reported as trigger enter and exit, nothing is pushed.
  PhysicsField<bool> isTrigger = false;
  /// The layer queries filter on, 0 .. 31 (layers.h).
  int layer = kDefaultLayer;
  /// The shape's centre in the object's local axes, m (scaled with the object).
  PhysicsField<glm::vec3> center = glm::vec3(0.0f);
  /// Coulomb friction, 0 = ice; two colliders touching use the product of theirs.
  PhysicsField<float> friction = 0.5f;
  /// Restitution, 0 = no bounce, 1 = full bounce.
  PhysicsField<float> bounciness = 0.0f;

  /// The shape before scale; each concrete collider describes its own.
  virtual ShapeSpec shapeSpec() const = 0;

  /// The enabled body this collider moves with (on its object or the nearest ancestor);
  /// null when the collider is static.
  PhysicsBody* attachedBody() const;
  /// The object that stands for this collider in hits and reports: its body's object, or
  /// its own when it is static.
  SceneObject& attachedObject() const;
  /// True while the collider is in the physics world (active, enabled, not removed).
  bool isInWorld() const { return record_ != nullptr; }

  void onEnabled() override;
  void onDisabled() override;
  void onRemoved() override;

 private:
  friend class PhysicsWorld;
  physics_detail::ColliderRecord* record_ = nullptr;
  std::uint64_t physicsId_ = 0;  // stable for the component's life: orders the reports
};

/// Describes the fields every collider shares; each concrete collider calls it first.
template <typename T>
void describeColliderFields(TypeBuilder<T>& d) {
  d.template field<PhysicsField<bool>>("isTrigger", &T::isTrigger);
  d.template field<int>("layer", &T::layer);
  d.template field<PhysicsField<glm::vec3>>("center", &T::center);
  d.template field<PhysicsField<float>>("friction", &T::friction);
  d.template field<PhysicsField<float>>("bounciness", &T::bounciness);
}

}  // namespace engine
