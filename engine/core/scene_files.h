#pragma once
// Scenes and prefabs as data: JSON files under content/, loaded by name. A scene's name is
// the file's stem under content/scenes/ ("GamePlay" is content/scenes/GamePlay.json);
// prefabs live under content/prefabs/ and are placed by name with overrides. The format is
// documented in docs/scenes.md.
//
// A file is checked as it loads: bad syntax, an unknown component type or field, a value of
// the wrong type or a reference to nothing refuses the whole file, with an error that names
// the file, the line where there is one, the object and the field.

#include "engine/core/scene_source.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SceneFiles : public SceneSource {
 public:
  /// Scenes from `contentDir`/scenes, prefabs from `contentDir`/prefabs.
  explicit SceneFiles(std::filesystem::path contentDir);

  bool has(std::string_view sceneName) const override;
  std::string whyNotFound(std::string_view sceneName) const override;
  std::vector<std::string> sceneNames() const override;
  std::unique_ptr<SceneBuild> startBuild(Runtime& runtime, std::string_view sceneName) override;

  /// Checks a scene without keeping it; the errors found (empty when the file is good).
  std::vector<std::string> check(Runtime& runtime, std::string_view sceneName);

  const std::filesystem::path& contentDir() const { return contentDir_; }

 private:
  std::filesystem::path contentDir_;
};

}  // namespace engine
