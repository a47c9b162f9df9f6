/*
 * Turns a reference into one canonical path by text work alone, then looks up that exact string in
 * the index, so an unusable reference and an unindexed path both end as null.
 */
#include "engine/core/scene_file_paths.h"

#include <vector>

namespace engine {

SceneObject* ObjectPathIndex::find(const std::string& path) const {
  auto it = byPath_.find(path);
  return it == byPath_.end() ? nullptr : it->second;
}

std::optional<std::string> absoluteObjectPath(std::string_view reference, std::string_view holderPath,
                                              const std::string* prefabRootPath) {
  if (reference.empty()) return std::nullopt;
  std::string_view base = holderPath;
  if (reference.front() == '/') {
    base = {};
  } else if (reference == "~" || reference.starts_with("~/")) {
    if (prefabRootPath == nullptr) return std::nullopt;
    base = *prefabRootPath;
    // "~/Body" becomes "/Body" here; its leading slash only yields an empty part, which is
    // skipped, so it still extends the prefab root.
    reference.remove_prefix(1);
  }
  std::vector<std::string_view> parts;
  // Both calls share `parts`, so ".." in the reference can remove names from the base: "../C" held
  // by "/A/B" gives "/A/C".
  auto push = [&parts](std::string_view path) {
    while (!path.empty()) {
      std::size_t slash = path.find('/');
      std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        if (parts.empty()) return false;
        parts.pop_back();
      } else {
        parts.push_back(part);
      }
    }
    return true;
  };
  // The base must go first; ".." from "/A" leaves no parts, and the scene root is no object.
  if (!push(base) || !push(reference) || parts.empty()) return std::nullopt;
  std::string absolute;
  for (std::string_view part : parts) {
    absolute += '/';
    absolute += part;
  }
  return absolute;
}

SceneObject* PlanReferenceResolver::resolveObject(std::string_view path) const {
  std::optional<std::string> absolute = absoluteObjectPath(path, holderPath_, prefabRootPath_);
  return absolute ? index_.find(*absolute) : nullptr;
}

}  // namespace engine
