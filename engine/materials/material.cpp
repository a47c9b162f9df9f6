/*
 * Converts materials to and from JSON and keeps their named properties in maps. materialFromJson
 * picks a codec by key and hands the nested objects to readMap; materialToJson goes the other way.
 * The MaterialRef codec sits on top and decides between a library name and the written-out form.
 */
#include "engine/materials/material.h"

#include "engine/core/runtime.h"
#include "engine/materials/material_library.h"

namespace engine {

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
  // Storing needs a std::string key; the lookups search with the string_view directly, which the
  // map's std::less<> allows.
  textureOffsets.insert_or_assign(std::string(property), offset);
}

glm::vec2 Material::textureOffset(std::string_view property) const {
  auto it = textureOffsets.find(property);
  return it == textureOffsets.end() ? glm::vec2(0.0f) : it->second;
}

void Material::setFloat(std::string_view property, float value) {
  floats.insert_or_assign(std::string(property), value);
}

float Material::getFloat(std::string_view property, float fallback) const {
  auto it = floats.find(property);
  return it == floats.end() ? fallback : it->second;
}

namespace {

template <typename V>
void readMap(std::map<std::string, V, std::less<>>& out, const Json& in, const char* key) {
  if (!in.is_object()) throwFault("{}: expected an object of property name to value, got {}", key, jsonTypeName(in));
  for (const auto& [property, value] : in.items()) {
    try {
      // The entry is created before its value is read. A fault leaves it behind, but
      // materialFromJson's half-filled material is dropped with the exception.
      FieldCodec<V>::fromJson(out[property], value, nullptr);
    } catch (const ContentFault& fault) {
      // Puts the path in front of the message: a bad offset reads "textureOffsets._MainTex: ...".
      throwFault("{}.{}: {}", key, property, fault.what());
    }
  }
}

template <typename V>
Json writeMap(const std::map<std::string, V, std::less<>>& in) {
  Json out = Json::object();
  for (const auto& [property, value] : in) out[property] = FieldCodec<V>::toJson(value);
  return out;
}

}  // namespace

// Keys left out keep the defaults of Material, and an unknown key is a fault, so a misspelt one
// can't pass unnoticed.
Material materialFromJson(const Json& in) {
  if (!in.is_object()) throwFault("expected a material object, got {}", jsonTypeName(in));
  Material m;
  for (const auto& [key, value] : in.items()) {
    if (key == "name")
      FieldCodec<std::string>::fromJson(m.name, value, nullptr);
    else if (key == "color")
      FieldCodec<glm::vec4>::fromJson(m.color, value, nullptr);
    else if (key == "texture")
      FieldCodec<std::string>::fromJson(m.texture, value, nullptr);
    else if (key == "textureOffsets")
      readMap(m.textureOffsets, value, "textureOffsets");
    else if (key == "floats")
      readMap(m.floats, value, "floats");
    else
      throwFault("a material has no \"{}\"", key);
  }
  return m;
}

Json materialToJson(const Material& m) {
  // The colour is written even when it is the default; the other parts appear only when not empty.
  Json out = {{"color", FieldCodec<glm::vec4>::toJson(m.color)}};
  if (!m.name.empty()) out["name"] = m.name;
  if (!m.texture.empty()) out["texture"] = m.texture;
  if (!m.textureOffsets.empty()) out["textureOffsets"] = writeMap(m.textureOffsets);
  if (!m.floats.empty()) out["floats"] = writeMap(m.floats);
  return out;
}

Json FieldCodec<MaterialRef>::toJson(const MaterialRef& v) {
  if (!v) return nullptr;
  Runtime* runtime = Runtime::tryCurrent();
  auto* library = runtime ? runtime->tryService<MaterialLibrary>() : nullptr;
  // Compares the pointer, not just the name: a renderer's own copy keeps the library name but may
  // have changed, so it is written out in full. Without a runtime or library the full form is used
  // as well.
  if (library != nullptr && !v->name.empty() && library->find(v->name) == v) return v->name;
  return materialToJson(*v);
}

void FieldCodec<MaterialRef>::fromJson(MaterialRef& out, const Json& in, const ReferenceResolver*) {
  if (in.is_null()) {
    out.reset();
  } else if (in.is_string()) {
    // Fields naming the same material share one object, while a written-out material becomes a new
    // object for each field.
    out = MaterialLibrary::current().require(in.get<std::string>());
  } else {
    out = std::make_shared<Material>(materialFromJson(in));
  }
}

}  // namespace engine
