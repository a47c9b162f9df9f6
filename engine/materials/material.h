#pragma once
// How a surface looks: a colour, a texture, and named properties the renderer reads —
// texture offsets by texture property ("_MainTex") and numbers by property ("_Rotation" of a
// sky). Materials are shared: every renderer that names one in a scene file points at the
// same library material (material_library.h) until it asks for its own copy.
//
// In a scene file a material field is a library name ("Brick") or a material written out:
//
//   {"color": [1, 0.2, 0.2, 1], "texture": "warning", "textureOffsets": {"_MainTex": [0, 0]},
//    "floats": {"_Rotation": 0}}

#include "engine/core/type_registry.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Material {
  std::string name;       ///< the library name it was made from; empty for one written inline
  glm::vec4 color{1.0f};  ///< RGBA, 0..1
  std::string texture;    ///< content texture name; empty for a plain colour
  std::map<std::string, glm::vec2, std::less<>> textureOffsets;
  std::map<std::string, float, std::less<>> floats;

  void setTextureOffset(std::string_view property, glm::vec2 offset);
  /// The offset of a texture property; (0, 0) when never set.
  glm::vec2 textureOffset(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  /// A number property; `fallback` when never set.
  float getFloat(std::string_view property, float fallback = 0.0f) const;
};

using MaterialRef = std::shared_ptr<Material>;

/// Reads a written-out material (the object form above); faults name the bad key.
Material materialFromJson(const Json& in);
Json materialToJson(const Material& material);

template <>
struct FieldCodec<MaterialRef> {
  static std::string typeName() { return "material"; }
  /// The library name for a library material, the written-out form for any other.
  static Json toJson(const MaterialRef& v);
  /// A library name, a written-out material, or null for none.
  static void fromJson(MaterialRef& out, const Json& in, const ReferenceResolver*);
};

}  // namespace engine
