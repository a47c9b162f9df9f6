#pragma once
// A scene object: a name, a tag, an active flag, a transform, a parent and children, and
// components. Objects belong to a Scene, which creates and frees them; everything else
// holds them through handles.

#include "engine/core/handle.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
struct TypeDescription;

class SceneObject : public Anchored {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  /// The object's own flag; it takes part in the game only when every ancestor is active too.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switching an object on creates and starts components that have not run yet and
  /// enables the rest; switching it off disables them and ends their routines.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  SceneObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  /// Room for this many children and components, for a scene build that knows them ahead.
  void reserve(std::size_t children, std::size_t components) {
    children_.reserve(children);
    components_.reserve(components);
  }
  /// Moves this object under `parent` (null: to the scene root). Keeps the world pose when
  /// `keepWorldPose` is set.
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  /// The child named `name`, or a slash-separated path of names below this object.
  SceneObject* findChild(std::string_view path) const;
  bool isDescendantOf(const SceneObject& ancestor) const;
  /// "/Root/Child/Object": the names from the scene root down.
  std::string path() const;

  Scene& scene() const { return *scene_; }

  // --- components ---
  /// Adds a component of type T (which must be registered). Created and started as the
  /// object's activity allows.
  template <typename T>
  T& addComponent();
  /// Adds a registered component by its type name; null when the name is unknown.
  Component* addComponent(std::string_view typeName);
  Component* addComponent(const TypeDescription& type);

  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  Component* getComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The object is being removed (at the end of this frame or already detached).
  bool isRemoved() const { return removed_; }
  /// Objects kept across scene loads stay when another scene replaces this one.
  bool keptAcrossLoads() const { return keptAcrossLoads_; }

  const std::shared_ptr<LifeAnchor>& lifeAnchor() const { return anchor(const_cast<SceneObject*>(this)); }

 private:
  friend class Scene;
  friend class Runtime;
  void refreshActivity();  // recomputes activeInHierarchy for this subtree and notifies

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the scene adopts the object
  bool removed_ = false;
  bool keptAcrossLoads_ = false;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <typename T>
T* SceneObject::getComponent() const {
  for (const auto& c : components_) {
    if (c->isRemoved()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (SceneObject* child : children_) {
    if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (const auto& c : components_) {
    if (c->isRemoved()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
  }
  for (SceneObject* child : children_) {
    auto more = child->getComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine

#include "engine/core/type_registry.h"
