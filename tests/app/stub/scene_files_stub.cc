// A scene file loader with no scenes, for as long as the real one is not in the tree.
#include "engine/core/scene_files.h"

namespace engine {

SceneFiles::SceneFiles(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}
bool SceneFiles::has(std::string_view) const { return false; }
std::vector<std::string> SceneFiles::sceneNames() const { return {}; }
std::unique_ptr<SceneBuild> SceneFiles::startBuild(Runtime&, std::string_view) { return nullptr; }
std::vector<std::string> SceneFiles::check(Runtime&, std::string_view) { return {"no scene file loader"}; }

}  // namespace engine
