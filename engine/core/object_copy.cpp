/*
 * Duplicates an object with its whole subtree inside the same scene, in passes. copyTree first
 * builds the objects and records each original with its copy; then each component not marked
 * removed gets a twin; last, field values are read from the originals and written to the twins
 * through CopyResolver. The new root stays inactive until its fields, position and rotation are
 * set.
 */
#include "engine/core/object_copy.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Copied {
  const SceneObject* original;
  SceneObject* copy;
};

// Paths inside the original lead to the copy; any other path is looked up in the scene.
class CopyResolver : public ReferenceResolver {
 public:
  // emplace keeps the first entry, so originals that share a path all resolve to the copy made
  // first.
  CopyResolver(const Scene& scene, const std::vector<Copied>& copies) : scene_(scene) {
    for (const Copied& c : copies) byPath_.emplace(c.original->path(), c.copy);
  }
  SceneObject* resolveObject(std::string_view path) const override {
    if (auto found = byPath_.find(std::string(path)); found != byPath_.end()) return found->second;
    return scene_.tryFind(path);
  }

 private:
  const Scene& scene_;
  std::unordered_map<std::string, SceneObject*> byPath_;
};

// Records a parent before its children, so the first entry is the root, which copyObject relies
// on.
void copyTree(const SceneObject& original, SceneObject* parent, std::vector<Copied>& copies) {
  SceneObject& copy =
      original.scene().createObject(original.name(), parent, parent == nullptr ? false : original.activeSelf());
  copy.setTag(original.tag());
  copy.transform().setLocalPosition(original.transform().localPosition());
  copy.transform().setLocalRotation(original.transform().localRotation());
  copy.transform().setLocalScale(original.transform().localScale());
  copies.push_back({&original, &copy});
  for (const SceneObject* child : original.children()) copyTree(*child, &copy, copies);
}

}  // namespace

SceneObject& copyObject(const SceneObject& original, glm::vec3 position, glm::quat rotation) {
  std::vector<Copied> copies;
  copyTree(original, nullptr, copies);
  // Every component first, then the fields, since a reference may point at a component
  // further down the copy.
  std::vector<std::pair<const Component*, Component*>> made;
  for (const Copied& c : copies) {
    for (const auto& component : c.original->components()) {
      if (component->isRemoved()) continue;
      Component* twin = c.copy->addComponent(component->description());
      twin->setEnabled(component->isEnabled());
      made.emplace_back(component.get(), twin);
    }
  }
  CopyResolver resolver(original.scene(), copies);
  for (const auto& [from, to] : made) {
    for (const FieldDescription& field : from->description().fields) {
      // A fault ends only this field's copy; the remaining fields and components go on.
      try {
        field.write(*to, field.read(*from), &resolver);
      } catch (const ContentFault& fault) {
        logError("copy of {}: {} not copied: {}", original.path(), field.label, fault.what());
      }
    }
  }
  SceneObject& root = *copies.front().copy;
  // The root took the original's local position and rotation in copyTree; these calls replace
  // both, while the copied local scale stays.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  root.setActive(true);
  return root;
}

}  // namespace engine
