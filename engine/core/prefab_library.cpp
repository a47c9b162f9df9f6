/*
 * Builds a name-to-path listing of a folder once, at construction, and reads a file when its name
 * is first asked for. Results are cached by name, failures included. The parsed files belong to
 * the caller's store, so the cached pointers are good only while that store keeps them.
 */
#include "engine/core/prefab_library.h"

namespace engine {
namespace fs = std::filesystem;

std::map<std::string, fs::path, std::less<>> listJsonFiles(const fs::path& dir, bool recursive) {
  std::map<std::string, fs::path, std::less<>> files;
  // With an error code, a folder that cannot be opened yields an empty listing instead of an
  // exception.
  std::error_code ignored;
  auto consider = [&](const fs::directory_entry& entry) {
    if (!entry.is_regular_file(ignored) || entry.path().extension() != ".json") return;
    // For example, props/barrel.json below `dir` becomes "props/barrel", with forward slashes on
    // every platform.
    fs::path name = entry.path().lexically_relative(dir);
    name.replace_extension();
    files.emplace(name.generic_string(), entry.path());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(dir, ignored)) consider(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(dir, ignored)) consider(entry);
  }
  return files;
}

PrefabLibrary::PrefabLibrary(const fs::path& dir, std::string labelRoot, std::vector<std::unique_ptr<JsonFile>>& store)
    : labelRoot_(std::move(labelRoot)), store_(store), paths_(listJsonFiles(dir, true)) {}

PrefabLibrary::Lookup PrefabLibrary::find(std::string_view name, FaultList& faults, const JsonFile*& file) {
  file = nullptr;
  if (auto it = loaded_.find(name); it != loaded_.end()) {
    file = it->second;
    return file ? Lookup::Found : Lookup::Broken;
  }
  auto path = paths_.find(name);
  if (path == paths_.end()) return Lookup::Missing;
  std::string error;
  std::unique_ptr<JsonFile> loaded = readJsonFile(path->second, labelRoot_ + "/" + path->first + ".json", error);
  if (loaded) {
    file = loaded.get();
    store_.push_back(std::move(loaded));
  } else {
    faults.addMessage(std::move(error));
  }
  // A broken file is stored as null, so later lookups neither read it nor report it again.
  loaded_.emplace(path->first, file);
  return file ? Lookup::Found : Lookup::Broken;
}

std::vector<std::string> PrefabLibrary::names() const {
  std::vector<std::string> all;
  for (const auto& [name, path] : paths_) all.push_back(name);
  return all;
}

}  // namespace engine
