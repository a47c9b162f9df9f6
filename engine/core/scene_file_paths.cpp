/*
 * Turns a reference into one normalised path by pushing a base and then the reference, part by
 * part, through the same loop; the index is then searched for that exact text.
 */
#include "engine/core/scene_file_paths.h"

namespace engine {

SceneObject* ObjectPathIndex::find(std::string_view path) const {
  auto it = byPath_.find(path);
  return it == byPath_.end() ? nullptr : it->second;
}

bool absoluteObjectPath(std::string_view reference, std::string_view holderPath, const std::string_view* prefabRootPath,
                        std::string& absolute) {
  // The views must not point into `absolute`, which is rewritten while they are still read.
  absolute.clear();
  if (reference.empty()) return false;
  std::string_view base = holderPath;
  if (reference.front() == '/') {
    base = {};
  } else if (reference == "~" || reference.starts_with("~/")) {
    if (prefabRootPath == nullptr) return false;
    base = *prefabRootPath;
    reference.remove_prefix(1);
  }
  // Each part is appended as "/part"; ".." takes the last one off again.
  auto push = [&absolute](std::string_view path) {
    while (!path.empty()) {
      std::size_t slash = path.find('/');
      std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        if (absolute.empty()) return false;
        // Non-empty text here starts with '/', so one is found: "/A/B" becomes "/A".
        absolute.erase(absolute.rfind('/'));
      } else {
        absolute.append(1, '/').append(part);
      }
    }
    return true;
  };
  // The base goes first, so a leading ".." takes off its last part; from "/A" that leaves nothing,
  // and an empty result is refused.
  return push(base) && push(reference) && !absolute.empty();
}

SceneObject* PlanReferenceResolver::resolveObject(std::string_view path) const {
  return absoluteObjectPath(path, holderPath_, prefabRootPath_, scratch_) ? index_.find(scratch_) : nullptr;
}

}  // namespace engine
