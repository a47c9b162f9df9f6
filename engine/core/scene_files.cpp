/*
 * Resolves scene names to JSON files and starts builds from them. Lookups, the ambiguity message
 * and builds share one matching rule, so they agree on which file a name means; the folder is
 * listed again each time. A build starts by reading the file into a plan and a list of faults, and
 * both go to a SceneFileBuild that does the rest in steps. Checking runs such a build to its end
 * and returns its faults.
 */
#include "engine/core/scene_files.h"

#include "engine/core/prefab_library.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file_build.h"
#include "engine/core/scene_file_reader.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace fs = std::filesystem;
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Messages name files from the content folder down ("content/scenes/GamePlay.json"), the
// same wherever the game is installed.
std::string labelRoot(const fs::path& contentDir) {
  fs::path normal = contentDir.lexically_normal();
  // A trailing slash leaves an empty last part: "content/" has no filename, so its parent path,
  // "content", gives the label.
  if (normal.filename().empty()) normal = normal.parent_path();
  return normal.filename().generic_string();
}

struct SceneEntry {
  std::string name;
  fs::path path;
};

// The scene files whose stem is `name`, or else those whose stem differs from it only in case
// ("levelselection" finds LevelSelection.json). More than one of the second kind is ambiguous.
std::vector<SceneEntry> scenesNamed(const fs::path& contentDir, std::string_view name) {
  auto files = listJsonFiles(contentDir / "scenes", false);
  // An exact match wins outright, so files that differ only in case can still be reached by their
  // exact names.
  if (auto exact = files.find(name); exact != files.end()) return {SceneEntry{exact->first, exact->second}};
  std::vector<SceneEntry> matches;
  for (const auto& [stem, path] : files) {
    if (sameIgnoringCase(stem, name)) matches.push_back(SceneEntry{stem, path});
  }
  return matches;
}

std::optional<SceneEntry> findScene(const fs::path& contentDir, std::string_view name) {
  std::vector<SceneEntry> matches = scenesNamed(contentDir, name);
  // None and several both count as not found; whyNotFound looks again to tell them apart.
  if (matches.size() != 1) return std::nullopt;
  return matches.front();
}

// Null means only that the name did not resolve to one file. A file that cannot be read still
// gives a build, with the read error among its faults.
std::unique_ptr<SceneFileBuild> startFileBuild(Runtime& runtime, const fs::path& contentDir, std::string_view name) {
  std::optional<SceneEntry> entry = findScene(contentDir, name);
  if (!entry) return nullptr;
  const std::string root = labelRoot(contentDir);
  ScenePlan plan;
  plan.sceneName = entry->name;
  FaultList faults;
  std::string error;
  std::unique_ptr<JsonFile> file = readJsonFile(entry->path, root + "/scenes/" + entry->name + ".json", error);
  if (!file) {
    faults.addMessage(std::move(error));
  } else {
    // Taken before the pointer moves into the plan; the JsonFile itself stays where it is, so the
    // reference still holds.
    const JsonFile& sceneFile = *file;
    plan.files.push_back(std::move(file));
    PrefabLibrary prefabs(contentDir / "prefabs", root + "/prefabs", plan.files);
    readScenePlan(sceneFile, prefabs, plan, faults);
  }
  return std::make_unique<SceneFileBuild>(runtime, std::move(plan), std::move(faults));
}

}  // namespace

SceneFiles::SceneFiles(fs::path contentDir) : contentDir_(std::move(contentDir)) {}

bool SceneFiles::has(std::string_view sceneName) const { return findScene(contentDir_, sceneName).has_value(); }

std::string SceneFiles::whyNotFound(std::string_view sceneName) const {
  std::vector<SceneEntry> matches = scenesNamed(contentDir_, sceneName);
  if (matches.size() < 2) return SceneSource::whyNotFound(sceneName);
  std::string names;
  for (const SceneEntry& entry : matches) names += (names.empty() ? "\"" : ", \"") + entry.name + "\"";
  return fmt::format("scene name \"{}\" is ambiguous: the scene files {} differ only in case", sceneName, names);
}

std::vector<std::string> SceneFiles::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, path] : listJsonFiles(contentDir_ / "scenes", false)) names.push_back(name);
  return names;
}

std::unique_ptr<SceneBuild> SceneFiles::startBuild(Runtime& runtime, std::string_view sceneName) {
  return startFileBuild(runtime, contentDir_, sceneName);
}

std::vector<std::string> SceneFiles::check(Runtime& runtime, std::string_view sceneName) {
  std::unique_ptr<SceneFileBuild> build = startFileBuild(runtime, contentDir_, sceneName);
  if (!build) return {whyNotFound(sceneName)};
  // The largest budget puts no practical limit on a step, but only a true result marks the end.
  while (!build->advance(SIZE_MAX)) {
  }
  return build->faults();
}

}  // namespace engine
