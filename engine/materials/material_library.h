#pragma once
// The game's named materials, shared by every renderer that names them. They come from
// content/materials.json when it exists, an object of name -> material (material.h):
//
//   {"Brick": {"texture": "brick"}, "Warning": {"color": [1, 0, 0, 1]}}
//
// and code may define more. A renderer never changes a library material through
// ShapeRenderer::material(): it gets its own copy first.

#include "engine/core/runtime.h"
#include "engine/materials/material.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MaterialLibrary : public Service {
 public:
  /// Loads content/materials.json of the runtime's content folder, if there is one.
  explicit MaterialLibrary(Runtime& runtime);
  /// The library of the running game; a fault when no game runs.
  static MaterialLibrary& current();

  /// Adds the materials of a file; a bad file or entry logs an error naming the file and is
  /// skipped, so one broken material never takes the others with it.
  void load(const std::filesystem::path& file);
  /// Adds or replaces a named material; returns the shared one.
  MaterialRef define(const std::string& name, Material material);
  /// The named material; null when there is none.
  MaterialRef find(std::string_view name) const;
  /// The named material; a ContentFault naming it when there is none.
  MaterialRef require(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, MaterialRef, std::less<>> materials_;
};

}  // namespace engine
