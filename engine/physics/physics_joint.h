#pragma once
// A joint holds the body on its object (or nearest ancestor) to another body, or to the
// world when `connectedBody` is empty. "fixed" holds it rigidly; "hinge" lets it turn about
// `axis` through `anchor`. Bodies held by a joint do not collide with each other.
//
// With a break force, the joint breaks when holding the bodies together takes more than that
// force in one step: it lets go for good, and the components of the joint's object get
// onJointBroken(force) once, after the step, with the force that broke it (N).

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class PhysicsBody;
class PhysicsWorld;

namespace physics_detail {
struct JointRecord;
}

class PhysicsJoint : public Component {
 public:
  /// "fixed" or "hinge".
  std::string kind = "fixed";
  /// The other body; empty holds the body to the world.
  Handle<PhysicsBody> connectedBody;
  /// The point held, in the joint object's local axes, m.
  glm::vec3 anchor{0.0f};
  /// Hinge axis in the joint object's local axes.
  glm::vec3 axis{1.0f, 0.0f, 0.0f};
  /// N; 0 or less never breaks.
  float breakForce = 0.0f;

  /// The joint broke; it holds nothing from then on.
  bool isBroken() const { return broken_; }

  void onEnabled() override;
  void onDisabled() override;

 private:
  friend class PhysicsWorld;
  physics_detail::JointRecord* record_ = nullptr;
  std::uint64_t physicsId_ = 0;
  bool broken_ = false;
};

}  // namespace engine
