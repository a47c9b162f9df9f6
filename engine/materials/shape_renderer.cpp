/*
 * Maps shape kinds to their JSON names and manages the material slots of a renderer. Slots start
 * out with whatever material was assigned; material() swaps in a private copy and records it in
 * ownCopies_, and isOwnCopy looks there to avoid copying again.
 */
#include "engine/materials/shape_renderer.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

RAMPAGE_COMPONENT(ShapeRenderer) {
  d.field("shape", &ShapeRenderer::shape);
  d.field("size", &ShapeRenderer::size);
  d.field("materials", &ShapeRenderer::materials);
}

namespace {
constexpr std::array<std::pair<ShapeKind, const char*>, 5> kShapeNames{{
    {ShapeKind::Box, "box"},
    {ShapeKind::Sphere, "sphere"},
    {ShapeKind::Cylinder, "cylinder"},
    {ShapeKind::Capsule, "capsule"},
    {ShapeKind::Plane, "plane"},
}};
}  // namespace

Json FieldCodec<ShapeKind>::toJson(ShapeKind v) {
  for (const auto& [kind, name] : kShapeNames) {
    if (kind == v) return name;
  }
  return "box";
}

void FieldCodec<ShapeKind>::fromJson(ShapeKind& out, const Json& in, const ReferenceResolver*) {
  if (in.is_string()) {
    for (const auto& [kind, name] : kShapeNames) {
      if (in.get<std::string>() == name) {
        out = kind;
        return;
      }
    }
  }
  throwFault("expected \"box\", \"sphere\", \"cylinder\", \"capsule\" or \"plane\", got {}", jsonTypeName(in));
}

Material& ShapeRenderer::material(std::size_t slot) {
  // Must come before elementAt, which would otherwise fault on the empty list.
  if (materials.empty() && slot == 0) materials.emplace_back();
  MaterialRef& held = elementAt(materials, static_cast<long>(slot), "ShapeRenderer.materials");
  // Ownership goes by pointer, not by slot. A copy moved from slot 0 to slot 1 by swapSlots is
  // still found and not copied again, while a material put in by setMaterial is copied on the next
  // call.
  if (!held || !isOwnCopy(held)) {
    held = held ? std::make_shared<Material>(*held) : std::make_shared<Material>();
    // This second reference keeps the copy alive after its slot is given another material, so a
    // Material& handed out earlier stays valid.
    ownCopies_.push_back(held);
  }
  return *held;
}

const MaterialRef& ShapeRenderer::sharedMaterial(std::size_t slot) const {
  return elementAt(materials, static_cast<long>(slot), "ShapeRenderer.materials");
}

void ShapeRenderer::setMaterial(std::size_t slot, MaterialRef material) {
  elementAt(materials, static_cast<long>(slot), "ShapeRenderer.materials") = std::move(material);
}

void ShapeRenderer::swapSlots(std::size_t first, std::size_t second) {
  // Both slots are looked up before the swap, so a bad index faults with nothing exchanged.
  std::swap(elementAt(materials, static_cast<long>(first), "ShapeRenderer.materials"),
            elementAt(materials, static_cast<long>(second), "ShapeRenderer.materials"));
}

bool ShapeRenderer::ownsMaterial(std::size_t slot) const {
  // A slot past the end answers false instead of faulting, and so does an empty slot, as
  // ownCopies_ holds no null.
  return slot < materials.size() && isOwnCopy(materials[slot]);
}

bool ShapeRenderer::isOwnCopy(const MaterialRef& material) const {
  return std::find(ownCopies_.begin(), ownCopies_.end(), material) != ownCopies_.end();
}

}  // namespace engine
