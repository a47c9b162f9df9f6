#pragma once
// A scene: the objects of one screen of the game, and the frame loop that drives them.
//
// The order of one frame (Runtime::step):
//   1. services' frame start (input edges for this frame)
//   2. the clock advances by frame time x time scale
//   3. onStart of every component due to start, lowest start order first, repeated until
//      none is left (a component switched on by another's onStart starts in the same frame)
//   4. each fixed step due: onPhysicsStep, then the systems' physics step and its reports
//   5. onFrame
//   6. delayed calls that are due, then routines whose wait is over
//   7. systems animate (animation, tweens, motion helpers)
//   8. onAfterAnimation
//   9. systems' frame end; timed removals that are due; removed objects are freed
//  10. a requested scene load replaces the scene
//  11. services' frame end
// Within a phase, components run in the order they were created. Events raised during a
// phase go to objects still alive. Objects removed during a frame go at its end.
//
// Every callback runs guarded: a content fault (or any exception) ends that callback only,
// and is logged with the scene, object and component.

#include "engine/core/scene_object.h"
#include "engine/core/scene_system.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Runtime;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return runtime_; }

  /// Creates an object (active unless told otherwise) under `parent`, or at the root.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr, bool active = true);

  /// Removes `object` and its children at the end of this frame.
  void remove(SceneObject& object);
  /// Removes `object` after `seconds` of game time.
  void removeAfter(SceneObject& object, double seconds);
  /// Takes `object` out of the scene at once (its components get onDisabled and onRemoved
  /// now); its memory is freed at the end of the frame, so callers up the stack stay safe.
  void removeNow(SceneObject& object);
  /// Removes one component at the end of this frame.
  void remove(Component& component);

  /// Finds an object by path ("/HUD/carScore") or by a name that only one object has. Logs
  /// an error when nothing (or more than one object) matches; tryFind says nothing.
  SceneObject* find(std::string_view pathOrName) const;
  SceneObject* tryFind(std::string_view pathOrName) const;
  /// Every object named `name`.
  std::vector<SceneObject*> findAllNamed(std::string_view name) const;
  /// The first active object with `tag`, in scene order; null when none.
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  /// The first component of type T on an active object, in scene order.
  template <typename T>
  T* findComponent(bool includeInactive = false) const;
  Component* findComponent(std::string_view typeName, bool includeInactive = false) const;

  const std::vector<SceneObject*>& roots() const { return roots_; }
  /// Visits every object depth-first, parents before children, in scene order.
  void forEachObject(const std::function<void(SceneObject&)>& visit) const;
  std::size_t objectCount() const { return objects_.size(); }
  /// Changes whenever an object or a component is added, removed or freed, or an object
  /// moves to another parent: what a reader built from the scene's layout stands until then.
  std::uint64_t layoutVersion() const { return layoutVersion_; }
  /// Changes whenever an object or a component is added, or a live object moves to another
  /// parent or scene: the layout changes that can bring something new into a reader's list,
  /// or change its order. While it stands, the layout changes by removals alone.
  std::uint64_t additionsVersion() const { return additionsVersion_; }

  template <typename S>
  S& system();
  template <typename S>
  S* trySystem() const;

  /// The scene is live once built: from then on objects get their events.
  bool isLive() const { return live_; }
  /// Makes a built scene live: creation and enabling events for everything active.
  void goLive();

  // --- frame phases, driven by Runtime::step ---
  void startDue();
  void physicsStep(float seconds);
  void frame();
  void animate(float frameSeconds);
  void afterAnimation();
  void endFrame();

  /// Runs `body` as the event `event` of `component`; a fault is logged and contained.
  void guarded(Component& component, std::string_view event, const std::function<void()>& body);
  /// "scene GamePlay, object /Managers, component GamePlayManager"
  std::string describe(const Component& component) const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Runtime;

  void componentAdded(Component& component);
  void objectActivityChanged(SceneObject& object, bool nowActive);
  void componentEnabledChanged(Component& component);
  void activate(Component& component);
  /// Schedules a created component for the per-frame events its type overrides.
  void enlist(Component& component);
  void deactivate(Component& component);
  void detachFromTree(SceneObject& object);
  void tearDown(SceneObject& object);
  /// What leaving the scene means to its components: onDisabled and onRemoved for each.
  void tearDownEverything();
  void markRemoved(SceneObject& object);
  void freeRemoved();
  void attachRoot(SceneObject& object);
  /// Moves the root `object` and its subtree from this scene into `target`.
  void transferTo(SceneObject& object, Scene& target);
  void notifyRemoved(Component& component);
  void addSystem(std::type_index type, std::unique_ptr<SceneSystem> system);

  Runtime& runtime_;
  std::string name_;
  bool live_ = false;
  std::uint64_t layoutVersion_ = 0;
  std::uint64_t additionsVersion_ = 0;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
  std::vector<SceneObject*> roots_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> frameList_, afterAnimationList_, physicsList_;
  std::vector<SceneObject*> removeQueue_;
  std::vector<Component*> componentRemoveQueue_;
  struct TimedRemoval {
    ObjectHandle object;
    double due;
  };
  std::vector<TimedRemoval> timedRemovals_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> orderedSystems_;
};

template <typename T>
T* Scene::findComponent(bool includeInactive) const {
  T* found = nullptr;
  for (SceneObject* root : roots_) {
    if ((found = root->getComponentInChildren<T>(includeInactive))) break;
  }
  return found;
}

template <typename S>
S& Scene::system() {
  auto it = systems_.find(typeid(S));
  if (it != systems_.end()) return static_cast<S&>(*it->second);
  auto created = std::make_unique<S>(*this);
  S& raw = *created;
  addSystem(typeid(S), std::move(created));
  return raw;
}

template <typename S>
S* Scene::trySystem() const {
  auto it = systems_.find(typeid(S));
  return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
}

}  // namespace engine
