/*
 * Keeps a scene object's place in the tree, its activity and its components. Whether an object is
 * active in the hierarchy is cached, and worked out from its own flag, its removal, the scene
 * being live and the parent's cached value. Switching or reparenting an object therefore ends in a
 * refresh that carries changes down the subtree.
 */
#include "engine/core/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActivity();
}

void SceneObject::refreshActivity() {
  bool shouldBeActive =
      activeSelf_ && !removed_ && scene_->isLive() && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Children depend on this object only through activeInHierarchy_, so when it is unchanged the
  // subtree needs no visit.
  if (shouldBeActive == activeInHierarchy_) return;
  activeInHierarchy_ = shouldBeActive;
  scene_->objectActivityChanged(*this, shouldBeActive);
  // Copy: a callback may reparent or add children.
  auto children = children_;
  for (SceneObject* child : children) {
    // A child that a callback moved elsewhere was already refreshed by its own setParent.
    if (child->parent_ == this) child->refreshActivity();
  }
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // A cycle would make isDescendantOf and path() run without end. isDescendantOf starts at the
  // parent, so the object itself needs its own test.
  if (parent != nullptr && (parent == this || parent->isDescendantOf(*this))) {
    logError("cannot put {} under its own descendant {}", path(), parent->path());
    return;
  }
  if (parent != nullptr && &parent->scene() != scene_) {
    logError("cannot put {} under {} of another scene", path(), parent->path());
    return;
  }
  // Read before the links change, since world values depend on the parent. Only position and
  // rotation are restored later, not scale.
  glm::vec3 worldPosition = transform_.position();
  glm::quat worldRotation = transform_.rotation();
  scene_->detachFromTree(*this);
  parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(this);
  } else {
    scene_->attachRoot(*this);
  }
  transform_.worldChanged();
  transform_.subtreeChanged();
  if (keepWorldPose) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
  }
  refreshActivity();
}

// Walks one part at a time: "A/../B" enters child A, steps back and gives child B. An empty path
// gives the object itself, and ".." above a root gives null. Of several children with one name the
// first is taken, without trying the others later.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current != nullptr) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // With no slash left the rest must become empty: npos + 1 wraps to 0, which would yield the
    // same path forever.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent_;
      continue;
    }
    const SceneObject* next = nullptr;
    for (SceneObject* child : current->children_) {
      if (child->name_ == part) {
        next = child;
        break;
      }
    }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : "/" + name_; }

Component* SceneObject::addComponent(std::string_view typeName) {
  const TypeDescription* type = TypeRegistry::global().find(typeName);
  if (type == nullptr) {
    logError("{}: unknown component type \"{}\"", path(), typeName);
    return nullptr;
  }
  return addComponent(*type);
}

Component* SceneObject::addComponent(const TypeDescription& type) {
  std::unique_ptr<Component> component = TypeRegistry::global().create(type);
  component->object_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  // Told last, so the scene sees a component that already has its object and is in the list.
  scene_->componentAdded(*raw);
  return raw;
}

Component* SceneObject::getComponent(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (!c->isRemoved() && c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace engine
