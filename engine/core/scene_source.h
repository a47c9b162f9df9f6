#pragma once
// Where scenes come from. The runtime asks its scene source for a scene by name; the source
// builds it in steps, so that an asynchronous load can spread the work over frames and show
// its progress. The game's scenes come from files under content/ (scene_files.h); tests may
// use a table of scenes built in code (SceneTable).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Scene;

/// One scene being built. advance() does a slice of the work; take() hands the finished,
/// not yet live scene over.
class SceneBuild {
 public:
  virtual ~SceneBuild() = default;
  /// Builds up to `budget` more objects; true once the build is finished (or failed).
  virtual bool advance(std::size_t budget) = 0;
  /// Share of the work done, 0 to 1.
  virtual float progress() const = 0;
  /// The error that stopped the build, empty while it is fine.
  virtual const std::string& error() const = 0;
  /// The finished scene; null if the build failed.
  virtual std::unique_ptr<Scene> take() = 0;
};

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool has(std::string_view sceneName) const = 0;
  /// Why `has(sceneName)` is false, for messages: "no scene named ..." unless the source
  /// knows better (two files whose names differ only in case).
  virtual std::string whyNotFound(std::string_view sceneName) const;
  virtual std::vector<std::string> sceneNames() const = 0;
  /// Starts building `sceneName`; null when the source has no such scene.
  virtual std::unique_ptr<SceneBuild> startBuild(Runtime& runtime, std::string_view sceneName) = 0;
};

/// Scenes built by functions, for tests and demos.
class SceneTable : public SceneSource {
 public:
  using Builder = std::function<void(Scene&)>;
  void add(std::string sceneName, Builder builder) { builders_[std::move(sceneName)] = std::move(builder); }

  bool has(std::string_view sceneName) const override { return builders_.count(std::string(sceneName)) > 0; }
  std::vector<std::string> sceneNames() const override;
  std::unique_ptr<SceneBuild> startBuild(Runtime& runtime, std::string_view sceneName) override;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
