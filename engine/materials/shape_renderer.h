#pragma once
// Draws its object as a primitive shape with materials in slots; the renderer reads it, the
// simulation never depends on it. The shape is centred on the object and `size` is its
// extent in local units before the object's scale: a box's edges; a sphere's, cylinder's or
// capsule's bounding box (x and z give the diameter, y the height); a plane's x and z.
//
// Slots hold shared materials. material(slot) gives this renderer its own copy of the slot's
// material the first time it is asked, so changing one object's look never changes another's;
// sharedMaterial(slot) reads the slot as it is.

#include "engine/core/component.h"
#include "engine/materials/material.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

/// Written "box", "sphere", "cylinder", "capsule" or "plane".
enum class ShapeKind { Box, Sphere, Cylinder, Capsule, Plane };

template <>
struct FieldCodec<ShapeKind> {
  static std::string typeName() { return "shape"; }
  static Json toJson(ShapeKind v);
  static void fromJson(ShapeKind& out, const Json& in, const ReferenceResolver*);
};

class ShapeRenderer : public Component {
 public:
  ShapeKind shape = ShapeKind::Box;
  glm::vec3 size{1.0f};
  std::vector<MaterialRef> materials;  ///< the slots

  /// This renderer's own copy of the material in `slot`, made on first use (an empty slot
  /// gets a fresh default material). A slot past the end is a ContentFault; slot 0 of a
  /// renderer with no slots is created.
  Material& material(std::size_t slot = 0);
  /// The material in `slot` as it is (possibly shared); a ContentFault past the end.
  const MaterialRef& sharedMaterial(std::size_t slot = 0) const;
  /// Puts `material` into `slot` as it is, without copying; a ContentFault past the end.
  void setMaterial(std::size_t slot, MaterialRef material);
  /// Exchanges the materials of two slots; a ContentFault when either is past the end.
  void swapSlots(std::size_t first, std::size_t second);
  /// True when the slot holds a copy this renderer made.
  bool ownsMaterial(std::size_t slot) const;

 private:
  bool isOwnCopy(const MaterialRef& material) const;

  std::vector<MaterialRef> ownCopies_;  // kept while the renderer lives: game code holds them
};

}  // namespace engine
