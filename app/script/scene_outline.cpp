/*
 * Walks the object tree depth first and appends to one string passed down the recursion, so an
 * object's own line and components come before its children. Removed components and children are
 * skipped along the way. A whole-scene outline puts a header line first and its roots one level
 * in, while a single root starts at the margin.
 */
#include "app/script/scene_outline.h"

#include "engine/core/type_registry.h"

#include <fmt/format.h>

namespace app {
namespace {

void outlineObject(const engine::SceneObject& object, int depth, std::string& out) {
  std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += fmt::format("{}{}", indent, object.path());
  if (object.tag() != "Untagged") out += fmt::format(" [{}]", object.tag());
  if (!object.activeSelf()) out += " (off)";
  const glm::vec3 p = object.transform().position();
  out += fmt::format(" at ({:g}, {:g}, {:g})\n", p.x, p.y, p.z);
  for (const auto& component : object.components()) {
    if (component->isRemoved()) continue;
    out += fmt::format("{}  {}{}\n", indent, component->typeName(), component->isEnabled() ? "" : " (disabled)");
    // Fields come from the type's description, so a newly registered field shows up without a
    // change here.
    for (const auto& field : component->description().fields) {
      out += fmt::format("{}    {} = {}\n", indent, field.name, field.read(*component).dump());
    }
  }
  for (const engine::SceneObject* child : object.children()) {
    if (!child->isRemoved()) outlineObject(*child, depth + 1, out);
  }
}

}  // namespace

std::string outlineScene(const engine::Scene& scene, const engine::SceneObject* root) {
  std::string out;
  if (root != nullptr) {
    outlineObject(*root, 0, out);
    return out;
  }
  out += fmt::format("scene {} ({} objects)\n", scene.name(), scene.objectCount());
  for (const engine::SceneObject* object : scene.roots()) {
    if (!object->isRemoved()) outlineObject(*object, 1, out);
  }
  return out;
}

}  // namespace app
