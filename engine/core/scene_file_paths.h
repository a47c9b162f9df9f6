#pragma once
// References between objects of a scene being built, by path: "/Root/Child" from the scene
// root; "Body", "../Sibling" or "." from the object that holds the field; "~/Body" from the
// root of the prefab instance that object belongs to. Objects are indexed by path once, so a
// scene of thousands of references resolves in linear time.

#include "engine/core/type_registry.h"

#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ObjectPathIndex {
 public:
  /// Adds `object` under `path`, which must outlive the index (the plan's own path); the
  /// first of several objects with one path keeps it.
  void add(std::string_view path, SceneObject& object) { byPath_.emplace(path, &object); }
  SceneObject* find(std::string_view path) const;
  void reserve(std::size_t objects) { byPath_.reserve(objects); }

 private:
  // A scene's thousands of entries live as long as its build: their memory is taken in a
  // few blocks and given back in one go.
  std::pmr::monotonic_buffer_resource entries_;
  std::pmr::unordered_map<std::string_view, SceneObject*> byPath_{&entries_};
};

/// `reference` made absolute and normalised ("/A/B/../C" is "/A/C") into `absolute`; false
/// when it climbs above the root, is empty, or uses "~" without a prefab root.
bool absoluteObjectPath(std::string_view reference, std::string_view holderPath, const std::string_view* prefabRootPath,
                        std::string& absolute);

/// Resolves the references of one object's fields; `scratch` holds the path looked up.
class PlanReferenceResolver : public ReferenceResolver {
 public:
  PlanReferenceResolver(const ObjectPathIndex& index, std::string_view holderPath,
                        const std::string_view* prefabRootPath, std::string& scratch)
      : index_(index), holderPath_(holderPath), prefabRootPath_(prefabRootPath), scratch_(scratch) {}
  SceneObject* resolveObject(std::string_view path) const override;

 private:
  const ObjectPathIndex& index_;
  std::string_view holderPath_;
  const std::string_view* prefabRootPath_;
  std::string& scratch_;
};

}  // namespace engine
