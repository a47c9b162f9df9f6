#pragma once
// The test game with its scenes read from files: the committed fixture content unless a test
// points it at a folder of its own.

#include "engine/core/scene.h"
#include "engine/core/scene_files.h"
#include "tests/engine/scene_files/content_folder.h"
#include "tests/support/test_game.h"

#include <memory>
#include <string_view>

namespace scene_files_test {

class SceneFilesGame : public testing_support::TestGame {
 protected:
  SceneFilesGame() { useContent(fixtureContent()); }

  void useContent(const std::filesystem::path& dir) {
    auto source = std::make_unique<engine::SceneFiles>(dir);
    files = source.get();
    runtime().setSceneSource(std::move(source));
  }

  /// The first T on the object at `path` of the current scene; null when either is missing.
  template <typename T>
  T* at(std::string_view path) {
    engine::SceneObject* object = scene().tryFind(path);
    return object ? object->getComponent<T>() : nullptr;
  }

  engine::SceneFiles* files = nullptr;
};

}  // namespace scene_files_test
