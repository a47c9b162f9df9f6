/*
 * Owns a scene's objects and takes their components through creation, enabling, start, the phases
 * of a frame and removal. Switching a component on creates it once, enters it in the phase lists
 * its hooks ask for and queues its start; startDue empties that queue before the phases run.
 * Removal has two stages: objects are marked and queued, then freeRemoved, at the end of the
 * frame, tears them down and frees them, so raw pointers last through the frame. Callbacks may
 * change the scene while it is being walked, which is why many loops here use a copy or an index.
 */
#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <algorithm>

namespace engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
  // Systems must still exist here, because tearing down reports activity changes and removed
  // components to them. orderedSystems_ holds plain pointers into systems_, so it is emptied
  // before its owners.
  tearDownEverything();
  orderedSystems_.clear();
  systems_.clear();
}

// Leaving a scene: its components see onDisabled and onRemoved like any removal.
void Scene::tearDownEverything() {
  for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
    if (!root->removed_) tearDown(*root);
  }
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent, bool active) {
  // A parent from another scene is dropped and the object becomes a root here, since a tree must
  // not span two scenes.
  if (parent != nullptr && &parent->scene() != this) parent = nullptr;
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& raw = *object;
  raw.activeSelf_ = active;
  objects_.push_back(std::move(object));
  // layoutVersion_ moves on for additions and removals alike; additionsVersion_ only when
  // something is added or moved.
  ++layoutVersion_;
  ++additionsVersion_;
  raw.parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(&raw);
  } else {
    roots_.push_back(&raw);
  }
  raw.transform_.subtreeChanged();  // a child came
  raw.refreshActivity();
  return raw;
}

void Scene::attachRoot(SceneObject& object) {
  roots_.push_back(&object);
  ++layoutVersion_;
  ++additionsVersion_;
}

void Scene::detachFromTree(SceneObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase(siblings, &object);
  if (object.parent_ != nullptr) object.parent_->transform_.subtreeChanged();  // a child went
  object.parent_ = nullptr;
  object.transform_.worldChanged();
  ++layoutVersion_;
  if (!object.removed_) ++additionsVersion_;  // moving elsewhere, not being freed
}

// --- lifecycle -------------------------------------------------------------------------

void Scene::componentAdded(Component& component) {
  ++layoutVersion_;
  ++additionsVersion_;
  // On an inactive object nothing happens yet: onCreate waits until the object is first switched
  // on.
  if (component.object().activeInHierarchy()) activate(component);
}

void Scene::objectActivityChanged(SceneObject& object, bool nowActive) {
  // A copy of the pointers, since a callback may add a component and make components_ reallocate.
  auto components = std::vector<Component*>();
  for (const auto& c : object.components_) components.push_back(c.get());
  for (Component* c : components) {
    if (c->removed_) continue;
    nowActive ? activate(*c) : deactivate(*c);
  }
  for (std::size_t s = 0; s < orderedSystems_.size(); ++s) orderedSystems_[s]->activityChanged(object);
}

void Scene::componentEnabledChanged(Component& component) {
  // While the object is inactive only the flag counts; activate reads it when the object comes on.
  if (!component.object().activeInHierarchy() || component.removed_) return;
  component.enabled_ ? activate(component) : deactivate(component);
}

void Scene::activate(Component& c) {
  // onCreate comes even to a component that is disabled, as long as its object is active. The flag
  // is set before the call, so an activation nested inside onCreate cannot create it twice.
  if (!c.created_) {
    c.created_ = true;
    enlist(c);
    guarded(c, "onCreate", [&] { c.onCreate(); });
  }
  // Checked after onCreate, which may itself have disabled or removed the component or switched
  // its object off. enabledNotified_ keeps onEnabled and onDisabled in pairs.
  if (!c.enabled_ || c.removed_ || !c.object().activeInHierarchy() || c.enabledNotified_) return;
  c.enabledNotified_ = true;
  guarded(c, "onEnabled", [&] { c.onEnabled(); });
  // started_ is not reset by switching off, so onStart comes once in a component's life, however
  // often it is switched on.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Scene::enlist(Component& c) {
  unsigned hooks = c.description().hooks;
  if (hooks & kHookFrame) frameList_.push_back(&c);
  if (hooks & kHookAfterAnimation) afterAnimationList_.push_back(&c);
  if (hooks & kHookPhysicsStep) physicsList_.push_back(&c);
}

void Scene::deactivate(Component& c) {
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    guarded(c, "onDisabled", [&] { c.onDisabled(); });
  }
  // Done even when onEnabled was not sent, and after onDisabled, so that a routine started in that
  // callback is stopped too.
  runtime_.scheduler().stopRoutines(c);
}

void Scene::startDue() {
  // Components switched on by an onStart land in the emptied startQueue_ and start in a further
  // round of the same call, after the whole current batch whatever their startOrder.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch;
    batch.swap(startQueue_);
    // Lower orders go first and equal ones keep queue order: A(5), B(0), C(5) start as B, A, C.
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
      return a->description().startOrder < b->description().startOrder;
    });
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again when switched on
      c->started_ = true;
      guarded(*c, "onStart", [&] { c->onStart(); });
    }
  }
}

namespace {

// Runs a component's callback so that a fault ends that callback only, logged with where it
// happened. A template, so that the per-frame phases call each component directly, without
// wrapping every call in a std::function.
template <typename Body>
void runGuarded(const Scene& scene, const Component& component, std::string_view event, Body&& body) {
  try {
    body();
  } catch (const std::exception& fault) {
    logError("{}.{}: {} ({})", component.typeName(), event, fault.what(), scene.describe(component));
  } catch (...) {
    logError("{}.{}: unknown fault ({})", component.typeName(), event, scene.describe(component));
  }
}

template <typename Call>
void dispatch(const Scene& scene, std::vector<Component*>& list, std::string_view event, Call call) {
  // Index loop: components created during the phase are appended and, not yet started, skipped.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    // Switched-off components stay in the list and are passed over here, so switching on and off
    // does not disturb the call order.
    if (!c->isStartedAndRunning()) continue;
    runGuarded(scene, *c, event, [&] { call(*c); });
  }
}

}  // namespace

void Scene::physicsStep(float seconds) {
  dispatch(*this, physicsList_, "onPhysicsStep", [](Component& c) { c.onPhysicsStep(); });
  // Systems step after the components, so they work with what onPhysicsStep has just set.
  for (std::size_t s = 0; s < orderedSystems_.size(); ++s) orderedSystems_[s]->physicsStep(seconds);
}

void Scene::frame() {
  dispatch(*this, frameList_, "onFrame", [](Component& c) { c.onFrame(); });
}

void Scene::animate(float frameSeconds) {
  for (std::size_t s = 0; s < orderedSystems_.size(); ++s) orderedSystems_[s]->animate(frameSeconds);
}

void Scene::afterAnimation() {
  dispatch(*this, afterAnimationList_, "onAfterAnimation", [](Component& c) { c.onAfterAnimation(); });
}

void Scene::endFrame() {
  for (std::size_t s = 0; s < orderedSystems_.size(); ++s) orderedSystems_[s]->frameEnd();
  double now = runtime_.clock().gameTime();
  for (std::size_t i = 0; i < timedRemovals_.size();) {
    auto& entry = timedRemovals_[i];
    // The object was freed by other means before its time; the entry just goes. `i` stays, as the
    // next entry slides into this place.
    if (!entry.object) {
      timedRemovals_.erase(timedRemovals_.begin() + static_cast<long>(i));
    } else if (entry.due <= now + 1e-6) {
      // Taken out before the erase, which leaves `entry` referring to another entry or to none.
      SceneObject* object = entry.object.get();
      timedRemovals_.erase(timedRemovals_.begin() + static_cast<long>(i));
      remove(*object);
    } else {
      ++i;
    }
  }
  freeRemoved();
}

// --- removal ---------------------------------------------------------------------------

void Scene::markRemoved(SceneObject& object) {
  // The whole subtree is flagged at once, so searches skip it from now on although its memory
  // remains until freeRemoved.
  object.removed_ = true;
  ++layoutVersion_;
  for (SceneObject* child : object.children_) markRemoved(*child);
}

void Scene::remove(SceneObject& object) {
  // Descendants of a removed object are flagged already, so removing one of them again queues
  // nothing; it goes with its ancestor.
  if (&object.scene() != this || object.removed_) return;
  markRemoved(object);
  removeQueue_.push_back(&object);
}

void Scene::removeAfter(SceneObject& object, double seconds) {
  if (seconds <= 0) {
    remove(object);
    return;
  }
  // Held by handle, not by pointer, because the object may be freed before it is due. The time is
  // game time, so a pause postpones the removal.
  timedRemovals_.push_back({ObjectHandle(&object), runtime_.clock().gameTime() + seconds});
}

void Scene::removeNow(SceneObject& object) {
  if (&object.scene() != this) return;
  // Read before marking: an object already flagged is queued itself or below one that is, and must
  // not be queued twice. The callbacks run now; when freeRemoved tears the object down again, the
  // notification flags keep them from repeating.
  bool queued = object.removed_;
  markRemoved(object);
  tearDown(object);
  if (!queued) removeQueue_.push_back(&object);
}

void Scene::remove(Component& component) {
  if (component.removed_ || &component.scene() != this) return;
  // onDisabled comes at once, while onRemoved and the freeing wait for freeRemoved.
  deactivate(component);
  component.removed_ = true;
  ++layoutVersion_;
  componentRemoveQueue_.push_back(&component);
}

void Scene::tearDown(SceneObject& object) {
  // Children first: a child's onRemoved may still look at its parent.
  for (SceneObject* child : std::vector<SceneObject*>(object.children_)) tearDown(*child);
  // Cleared before the callbacks, so they see an inactive object and a second teardown does not
  // report the change again.
  if (object.activeInHierarchy_) {
    object.activeInHierarchy_ = false;
    objectActivityChanged(object, false);
  }
  for (const auto& c : object.components_) notifyRemoved(*c);
}

void Scene::notifyRemoved(Component& c) {
  c.removed_ = true;
  if (c.removedNotified_) return;
  c.removedNotified_ = true;
  // A component whose object was never active had no onCreate, so it gets no onRemoved; the
  // systems are told in either case.
  if (c.created_) guarded(c, "onRemoved", [&] { c.onRemoved(); });
  for (std::size_t s = 0; s < orderedSystems_.size(); ++s) orderedSystems_[s]->componentRemoved(c);
}

void Scene::freeRemoved() {
  if (removeQueue_.empty() && componentRemoveQueue_.empty()) return;
  ++layoutVersion_;
  auto components = std::move(componentRemoveQueue_);
  componentRemoveQueue_.clear();
  for (Component* c : components) notifyRemoved(*c);
  auto objects = std::move(removeQueue_);
  removeQueue_.clear();
  for (SceneObject* object : objects) {
    tearDown(*object);
    detachFromTree(*object);
  }
  auto dead = [](Component* c) { return c->removed_; };
  // These lists hold plain pointers and must be purged before the components are freed below.
  std::erase_if(frameList_, dead);
  std::erase_if(afterAnimationList_, dead);
  std::erase_if(physicsList_, dead);
  std::erase_if(startQueue_, dead);
  // Must precede the freeing of objects: a component removed on its own may sit on an object
  // removed in the same frame, and its list is reached through that object.
  for (Component* c : components) {
    auto& list = c->object_->components_;
    std::erase_if(list, [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
  }
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->removed_; });
}

// --- queries ---------------------------------------------------------------------------

SceneObject* Scene::tryFind(std::string_view pathOrName) const {
  if (pathOrName.empty()) return nullptr;
  if (pathOrName.front() == '/') {
    pathOrName.remove_prefix(1);
    std::size_t slash = pathOrName.find('/');
    std::string_view rootName = pathOrName.substr(0, slash);
    for (SceneObject* root : roots_) {
      // Roots may share a name, so when one lacks the rest of the path the search goes on to the
      // next. "/Level/Door/Handle" looks for a root "Level" and in it for "Door/Handle".
      if (root->name() != rootName || root->removed_) continue;
      if (slash == std::string_view::npos) return root;
      if (SceneObject* found = root->findChild(pathOrName.substr(slash + 1))) return found;
    }
    return nullptr;
  }
  auto named = findAllNamed(pathOrName);
  // A bare name must be unique; two matches count as none, rather than the choice hanging on tree
  // order.
  return named.size() == 1 ? named.front() : nullptr;
}

SceneObject* Scene::find(std::string_view pathOrName) const {
  if (SceneObject* found = tryFind(pathOrName)) return found;
  // Searched again only to word the error: an ambiguous name is told apart from an unknown one.
  auto named = pathOrName.starts_with('/') ? std::vector<SceneObject*>{} : findAllNamed(pathOrName);
  if (named.size() > 1) {
    logError("scene {}: {} objects are named \"{}\"; use a path", name_, named.size(), pathOrName);
  } else {
    logError("scene {}: no object \"{}\"", name_, pathOrName);
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::findAllNamed(std::string_view name) const {
  std::vector<SceneObject*> found;
  forEachObject([&](SceneObject& o) {
    if (o.name() == name) found.push_back(&o);
  });
  return found;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    // The walk cannot be stopped early, so `!found` keeps the first match, parents before children
    // and roots in order.
    if (!found && o.activeInHierarchy() && o.compareTag(tag)) found = &o;
  });
  return found;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  forEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.compareTag(tag)) found.push_back(&o);
  });
  return found;
}

Component* Scene::findComponent(std::string_view typeName, bool includeInactive) const {
  Component* found = nullptr;
  forEachObject([&](SceneObject& o) {
    if (found || (!includeInactive && !o.activeInHierarchy())) return;
    found = o.getComponent(typeName);
  });
  return found;
}

namespace {
void visitSubtree(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  if (object.isRemoved()) return;
  visit(object);
  for (SceneObject* child : object.children()) visitSubtree(*child, visit);
}
}  // namespace

void Scene::forEachObject(const std::function<void(SceneObject&)>& visit) const {
  // Walks roots_ itself, so `visit` must not create, detach or reparent objects; collect them
  // first and change them afterwards. Calling remove is fine, as it only marks and queues.
  for (SceneObject* root : roots_) visitSubtree(*root, visit);
}

// --- loading ---------------------------------------------------------------------------

void Scene::goLive() {
  if (live_) return;
  live_ = true;
  // A copy, since components created here may add roots of their own.
  for (SceneObject* root : std::vector<SceneObject*>(roots_)) root->refreshActivity();
}

void Scene::transferTo(SceneObject& object, Scene& target) {
  detachFromTree(object);
  std::vector<SceneObject*> subtree;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    subtree.push_back(&o);
    for (SceneObject* child : o.children_) collect(*child);
  };
  collect(object);
  // Only ownership changes hands: the objects keep their addresses and their components' state,
  // and no lifecycle callback is sent for the move.
  for (SceneObject* o : subtree) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& owned) { return owned.get() == o; });
    if (it == objects_.end()) continue;
    target.objects_.push_back(std::move(*it));
    objects_.erase(it);
    o->scene_ = &target;
    for (const auto& c : o->components_) {
      std::erase(frameList_, c.get());
      std::erase(afterAnimationList_, c.get());
      std::erase(physicsList_, c.get());
      std::erase(startQueue_, c.get());
      // A component not yet created is in no list; activate enlists it in the new scene when it is
      // first switched on.
      if (!c->created_) continue;
      target.enlist(*c);
      // startQueued_ is still set, so activate would not queue it again; without this line its
      // onStart would never come.
      if (c->startQueued_) target.startQueue_.push_back(c.get());
    }
  }
  target.roots_.push_back(&object);
  ++target.layoutVersion_;
  ++target.additionsVersion_;
}

void Scene::addSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
  SceneSystem* raw = system.get();
  systems_.emplace(type, std::move(system));
  // Stable by creation among equal orders, so runs repeat exactly.
  auto at = std::upper_bound(orderedSystems_.begin(), orderedSystems_.end(), raw,
                             [](SceneSystem* a, SceneSystem* b) { return a->order() < b->order(); });
  // With orders 0, 10 and 20 present, a new 10 goes in third, behind the older 10.
  orderedSystems_.insert(at, raw);
}

// --- faults ----------------------------------------------------------------------------

std::string Scene::describe(const Component& component) const {
  return fmt::format("scene {}, object {}, component {}", name_, component.object().path(), component.typeName());
}

void Scene::guarded(Component& component, std::string_view event, const std::function<void()>& body) {
  // Serves the lifecycle events, which are rare enough to bear the cost of a std::function.
  runGuarded(*this, component, event, body);
}

}  // namespace engine
