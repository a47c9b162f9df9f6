/*
 * Keeps named materials as shared pointers in a map, filled from a JSON file at construction and
 * by later define calls. Lookups hand out the stored pointer itself, so a change made through it
 * shows for every holder.
 */
#include "engine/materials/material_library.h"

#include "engine/core/log.h"

#include <fstream>

namespace engine {

MaterialLibrary::MaterialLibrary(Runtime& runtime) { load(runtime.options().contentDir / "materials.json"); }

MaterialLibrary& MaterialLibrary::current() { return Runtime::current().service<MaterialLibrary>(); }

void MaterialLibrary::load(const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return;
  std::ifstream in(file);
  Json table = Json::parse(in, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, bad syntax yields a discarded value, which is no object either, so both
  // mistakes end here.
  if (!table.is_object()) {
    logError("{}: expected an object of material name to material", file.string());
    return;
  }
  for (const auto& [name, entry] : table.items()) {
    try {
      define(name, materialFromJson(entry));
    } catch (const ContentFault& fault) {
      logError("{}: material {}: {}", file.string(), name, fault.what());
    }
  }
}

MaterialRef MaterialLibrary::define(const std::string& name, Material material) {
  // The table's name wins over a "name" inside the entry, so find(material->name) leads back to
  // this material.
  material.name = name;
  auto shared = std::make_shared<Material>(std::move(material));
  // Holders of a replaced material keep the old object; only later lookups get the new one.
  materials_.insert_or_assign(name, shared);
  return shared;
}

MaterialRef MaterialLibrary::find(std::string_view name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

MaterialRef MaterialLibrary::require(std::string_view name) const {
  MaterialRef found = find(name);
  if (!found) throwFault("no material named \"{}\"", name);
  return found;
}

std::vector<std::string> MaterialLibrary::names() const {
  std::vector<std::string> list;
  for (const auto& [name, material] : materials_) list.push_back(name);
  return list;
}

}  // namespace engine
