#pragma once
// References between objects of a scene being built, by path: "/Root/Child" from the scene
// root; "Body", "../Sibling" or "." from the object that holds the field; "~/Body" from the
// root of the prefab instance that object belongs to. Objects are indexed by path once, so a
// scene of thousands of references resolves in linear time.

#include "engine/core/type_registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ObjectPathIndex {
 public:
  /// Adds `object` under `path`; the first of several objects with one path keeps it.
  void add(const std::string& path, SceneObject& object) { byPath_.emplace(path, &object); }
  SceneObject* find(const std::string& path) const;
  void reserve(std::size_t objects) { byPath_.reserve(objects); }

 private:
  std::unordered_map<std::string, SceneObject*> byPath_;
};

/// `reference` made absolute and normalised ("/A/B/../C" is "/A/C"); nothing when it climbs
/// above the root, is empty, or uses "~" without a prefab root.
std::optional<std::string> absoluteObjectPath(std::string_view reference, std::string_view holderPath,
                                              const std::string* prefabRootPath);

/// Resolves the references of one object's fields.
class PlanReferenceResolver : public ReferenceResolver {
 public:
  PlanReferenceResolver(const ObjectPathIndex& index, const std::string& holderPath, const std::string* prefabRootPath)
      : index_(index), holderPath_(holderPath), prefabRootPath_(prefabRootPath) {}
  SceneObject* resolveObject(std::string_view path) const override;

 private:
  const ObjectPathIndex& index_;
  const std::string& holderPath_;
  const std::string* prefabRootPath_;
};

}  // namespace engine
