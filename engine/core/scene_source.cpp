/*
 * Supplies the default not-found message and the table of scenes built by functions. Starting a
 * table scene wraps its function in a build that creates an empty scene at once and fills it on
 * the first advance.
 */
#include "engine/core/scene_source.h"

#include "engine/core/scene.h"

#include <fmt/format.h>

namespace engine {
namespace {

class TableBuild : public SceneBuild {
 public:
  TableBuild(Runtime& runtime, std::string name, SceneTable::Builder builder)
      : scene_(std::make_unique<Scene>(runtime, std::move(name))), builder_(std::move(builder)) {}
  bool advance(std::size_t) override {
    if (builder_) {
      builder_(*scene_);
      // Dropping the builder makes further calls do nothing, and moves progress() from 0 straight
      // to 1; the budget is ignored because a function cannot be split.
      builder_ = nullptr;
    }
    return true;
  }
  float progress() const override { return builder_ ? 0.0f : 1.0f; }
  const std::string& error() const override { return error_; }
  std::unique_ptr<Scene> take() override { return std::move(scene_); }

 private:
  std::unique_ptr<Scene> scene_;
  SceneTable::Builder builder_;
  std::string error_;
};

}  // namespace

std::string SceneSource::whyNotFound(std::string_view sceneName) const {
  return fmt::format("no scene named \"{}\"", sceneName);
}

std::vector<std::string> SceneTable::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

std::unique_ptr<SceneBuild> SceneTable::startBuild(Runtime& runtime, std::string_view sceneName) {
  auto it = builders_.find(sceneName);
  if (it == builders_.end()) return nullptr;
  // The builder is copied, so clearing it in the build leaves the table able to start the same
  // scene again.
  return std::make_unique<TableBuild>(runtime, it->first, it->second);
}

}  // namespace engine
