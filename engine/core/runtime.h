#pragma once
// The running game: the clock, the random source, the scheduler, the current scene and the
// services of the engine modules. One runtime exists at a time; game code reaches it through
// its components (Component::runtime()) or the static facades (Runtime::current()).

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_source.h"
#include "engine/core/scheduler.h"

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// A process-wide service of an engine module (input, progress store, audio, app services).
/// Created on first use with Runtime::service<T>(), or installed by the app.
class Service {
 public:
  virtual ~Service() = default;
  virtual void frameStart() {}
  virtual void frameEnd() {}
};

struct RuntimeOptions {
  std::filesystem::path contentDir;  ///< where scenes and prefabs live
  std::filesystem::path dataDir;     ///< where the progress store and the log file live
  std::uint64_t seed = 1;
  /// Frame time in seconds for fixed-step runs (headless, tests, scripts).
  float fixedFrameTime = 1.0f / 60.0f;
  bool headless = true;
};

/// An asynchronous scene load: builds over frames; the scene is swapped in once the build is
/// done and activation is allowed. progress() reaches 0.9 when ready and 1 when swapped in.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return sceneName_; }
  bool allowActivation = true;

 private:
  friend class Runtime;
  std::string sceneName_;
  std::unique_ptr<SceneBuild> build_;
  float progress_ = 0.0f;
  bool built_ = false;
  bool done_ = false;
  bool failed_ = false;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime of this process; a fault when none exists.
  static Runtime& current();
  static Runtime* tryCurrent();

  const RuntimeOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  Scene& scene() { return *scene_; }

  // --- scenes ---
  void setSceneSource(std::unique_ptr<SceneSource> source);
  SceneSource* sceneSource() { return source_.get(); }
  /// Loads `sceneName`, replacing the current scene: at once between frames, at the end of
  /// the frame when asked during one. An unknown name logs an error, keeps the current
  /// scene and returns false.
  bool loadScene(std::string_view sceneName);
  void reloadScene();
  /// Starts building `sceneName` over the coming frames. Null (and an error logged) when the
  /// name is unknown.
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view sceneName);
  /// Replaces the current scene with `scene` now; objects kept across loads move over.
  void replaceScene(std::unique_ptr<Scene> scene);
  /// The object (moved to the scene root) stays when another scene replaces this one.
  void keepAcrossLoads(SceneObject& object);

  // --- frames ---
  /// Runs one frame of `realSeconds` (the fixed frame time when not given).
  void step(float realSeconds);
  void step() { step(options_.fixedFrameTime); }
  void runFrames(int frames);
  /// Runs fixed frames until `seconds` of real time have passed.
  void runSeconds(double seconds);
  bool inFrame() const { return inFrame_; }

  // --- services ---
  template <typename S>
  S& service();
  template <typename S>
  S* tryService() const;
  template <typename S>
  S& installService(std::unique_ptr<S> service);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Ends the game in a process that exits next, as the destructor would in all that can be
  /// seen: the scene's components are told it is left (onDisabled, onRemoved), then every
  /// service closes in reverse order (the store's last save, the analytics queue's close).
  /// Only the scene's memory is not handed back object by object: some 5,000 objects take
  /// about a millisecond to free, for pages the system takes back at exit anyway. Nothing is
  /// left to do then but destroy the runtime. For the game's own process only, never in one
  /// that goes on (tests); a build with the leak checker frees everything, as it must.
  void endBeforeExit();

 private:
  std::unique_ptr<SceneBuild> startBuild(std::string_view sceneName);
  void advanceAsyncLoads();
  void applyPendingLoad();
  void addService(std::type_index type, std::unique_ptr<Service> service);
  void eachService(void (Service::*call)());
  void closeServices();

  RuntimeOptions options_;
  Clock clock_;
  Random random_;
  Scheduler scheduler_{clock_};
  std::unique_ptr<SceneSource> source_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  struct ServiceEntry {
    std::type_index type;
    Service* service;
  };
  std::vector<ServiceEntry> serviceOrder_;  // the order services were added in
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

template <typename S>
S& Runtime::service() {
  if (S* existing = tryService<S>()) return *existing;
  return installService(std::make_unique<S>(*this));
}

template <typename S>
S* Runtime::tryService() const {
  auto it = services_.find(typeid(S));
  return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
}

template <typename S>
S& Runtime::installService(std::unique_ptr<S> service) {
  S& raw = *service;
  addService(typeid(S), std::move(service));
  return raw;
}

}  // namespace engine
