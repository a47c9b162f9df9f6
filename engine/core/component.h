#pragma once
// Components: the game is made of them. A component sits on a scene object, reacts to the
// events below and offers public operations that buttons, delayed calls and scripts reach
// by name through its type description (type_registry.h).
//
// Events, and when they come (the per-frame order is documented in scene.h):
//   onCreate         once, when the component first finds its object active in the hierarchy
//   onEnabled        after onCreate, and whenever the component or its object is switched on
//   onStart          once, before the first frame in which the component is active and enabled
//   onFrame          every frame while active and enabled
//   onAfterAnimation every frame after animation has been applied
//   onPhysicsStep    every fixed physics step (Clock::kFixedStep)
//   onDisabled       whenever the component or its object is switched off, and before removal
//   onRemoved        once, when the component or its object is freed
//   physics reports  after each physics step, to the components of both objects involved
// Only components that override an event are scheduled for it.

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {

class SceneObject;
class Scene;
class Runtime;
class Collider;  // engine/physics
struct TypeDescription;

/// A solid contact, as reported to onCollision.
struct Collision {
  Collider* other = nullptr;           ///< the other side's collider
  SceneObject* otherObject = nullptr;  ///< the other body's object (the collider's own when static)
  glm::vec3 point{0.0f};               ///< deepest contact point, world space
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec3 relativeVelocity{0.0f};
};

class Component : public Anchored {
 public:
  Component() = default;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Scene& scene() const;
  Runtime& runtime() const;
  const TypeDescription& description() const { return *description_; }
  std::string_view typeName() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, not removed.
  bool isActiveAndEnabled() const;
  bool isRemoved() const { return removed_; }
  /// Started and still active and enabled: due for per-frame events.
  bool isStartedAndRunning() const { return started_ && isActiveAndEnabled(); }

  /// Calls the operation named `operation` (no arguments) on this component after `seconds`
  /// of game time. Several calls of one name may be pending; none cancels another. They die
  /// with the component.
  void callLater(std::string_view operation, float seconds);
  /// Runs a timed routine of this component; it ends with the component, or when its object
  /// is switched off.
  void startRoutine(Routine routine);
  /// Ends this component's routines.
  void stopRoutines();

  const std::shared_ptr<LifeAnchor>& lifeAnchor() const { return anchor(const_cast<Component*>(this)); }

  // --- events ---
  virtual void onCreate() {}
  virtual void onEnabled() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onAfterAnimation() {}
  virtual void onPhysicsStep() {}
  virtual void onDisabled() {}
  virtual void onRemoved() {}
  virtual void onTriggerEntered(Collider& /*other*/) {}
  virtual void onTriggerLeft(Collider& /*other*/) {}
  virtual void onCollision(const Collision& /*contact*/) {}
  virtual void onJointBroken(float /*breakForce*/) {}
  virtual void onParticleHit(SceneObject& /*other*/) {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class TypeRegistry;

  SceneObject* object_ = nullptr;
  const TypeDescription* description_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledNotified_ = false;  // onEnabled ran and onDisabled has not since
  bool removed_ = false;
  bool removedNotified_ = false;  // onRemoved ran (or was not owed) and systems were told
};

}  // namespace engine

