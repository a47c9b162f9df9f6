#pragma once
// The prefabs a scene build may place: JSON files under content/prefabs, named by their path
// below that folder without ".json" ("car", "props/barrel"). Names are looked up in the
// folder's listing, never joined into a path, so a name cannot reach outside it. Each file
// is read once per build, however many instances the scene has.

#include "engine/core/scene_file_faults.h"
#include "engine/core/scene_file_json.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefabLibrary {
 public:
  /// Lists `dir`; messages call its files "`labelRoot`/NAME.json". Loaded files go to `store`.
  PrefabLibrary(const std::filesystem::path& dir, std::string labelRoot, std::vector<std::unique_ptr<JsonFile>>& store);

  enum class Lookup { Found, Missing, Broken };
  /// Finds and loads the prefab `name`. A broken file's fault goes to `faults` the first time.
  Lookup find(std::string_view name, FaultList& faults, const JsonFile*& file);

  /// Every prefab name, sorted.
  std::vector<std::string> names() const;

 private:
  std::string labelRoot_;
  std::vector<std::unique_ptr<JsonFile>>& store_;
  std::map<std::string, std::filesystem::path, std::less<>> paths_;
  std::map<std::string, const JsonFile*, std::less<>> loaded_;  // null: broken
};

/// The JSON files directly in `dir` (or below it when `recursive`), by name without ".json".
std::map<std::string, std::filesystem::path, std::less<>> listJsonFiles(const std::filesystem::path& dir,
                                                                        bool recursive);

}  // namespace engine
