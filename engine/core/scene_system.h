#pragma once
// A scene system is a per-scene service of an engine module (physics, animation, tweens,
// audio...) that the core's frame loop calls at fixed points, without the core knowing it.
// Systems are created on first use with Scene::system<T>() and live as long as the scene.

namespace engine {

class Component;
class SceneObject;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

  /// One fixed step of `seconds` game time, after the components' onPhysicsStep.
  virtual void physicsStep(float /*seconds*/) {}
  /// Once a frame after onFrame and the delayed calls and routines: animation, tweens, motion.
  virtual void animate(float /*frameSeconds*/) {}
  /// At the end of a frame, after onAfterAnimation and before removed objects are freed.
  virtual void frameEnd() {}
  /// An object became active or inactive in the hierarchy.
  virtual void activityChanged(SceneObject& /*object*/) {}
  /// A component is about to be freed (it, or its object, was removed).
  virtual void componentRemoved(Component& /*component*/) {}

  /// Systems run in increasing order (physics first at 0, then animation, motion...).
  virtual int order() const { return 0; }
};

}  // namespace engine
