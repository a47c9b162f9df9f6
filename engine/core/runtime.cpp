#include "engine/core/runtime.h"

#include "engine/core/log.h"
#include "engine/core/sanitizer_exit_codes.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
// Steps of an asynchronous load per frame (an object counts twice: made, then its fields):
// small enough to keep frames smooth, large enough that the gameplay scene, with the people
// of levels 8-10, is built within the loading screen's 2.5 s.
constexpr std::size_t kAsyncBuildBudget = 128;
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (currentRuntime != nullptr) logWarning("a second runtime replaces the current one");
  currentRuntime = this;
  scene_ = std::make_unique<Scene>(*this, "");
  scene_->goLive();
}

Runtime::~Runtime() {
  asyncLoads_.clear();
  pendingScene_.reset();
  scene_.reset();
  closeServices();
  if (currentRuntime == this) currentRuntime = nullptr;
}

// Services go last and in reverse order: the store flushes after every scene is gone.
void Runtime::closeServices() {
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(it->type);
  serviceOrder_.clear();
}

void Runtime::endBeforeExit() {
  asyncLoads_.clear();
  pendingScene_.reset();
  if (scene_ && !kLeakCheckerBuild) {
    scene_->tearDownEverything();
    // Left to the process's end on purpose (see the header): nothing refers to it any more.
    static_cast<void>(scene_.release());
  }
  scene_.reset();
  closeServices();
}

Runtime& Runtime::current() {
  if (currentRuntime == nullptr) throwFault("no game is running");
  return *currentRuntime;
}

Runtime* Runtime::tryCurrent() { return currentRuntime; }

void Runtime::addService(std::type_index type, std::unique_ptr<Service> service) {
  auto& slot = services_[type];
  if (slot) std::erase_if(serviceOrder_, [&](const ServiceEntry& e) { return e.type == type; });
  serviceOrder_.push_back({type, service.get()});
  slot = std::move(service);
}

// --- scenes ------------------------------------------------------------------------------

void Runtime::setSceneSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }

std::unique_ptr<SceneBuild> Runtime::startBuild(std::string_view sceneName) {
  if (!source_ || !source_->has(sceneName)) {
    logError("{}; staying in \"{}\"",
             source_ ? source_->whyNotFound(sceneName) : fmt::format("no scene named \"{}\"", sceneName),
             scene_->name());
    return nullptr;
  }
  auto build = source_->startBuild(*this, sceneName);
  if (!build) logError("scene \"{}\" could not be started; staying in \"{}\"", sceneName, scene_->name());
  return build;
}

bool Runtime::loadScene(std::string_view sceneName) {
  auto build = startBuild(sceneName);
  if (!build) return false;
  while (!build->advance(SIZE_MAX)) {
  }
  std::unique_ptr<Scene> scene = build->take();
  if (!scene) {
    logError("scene \"{}\" failed to load: {}; staying in \"{}\"", sceneName, build->error(), scene_->name());
    return false;
  }
  if (inFrame_) {
    pendingScene_ = std::move(scene);  // the last request of a frame wins
  } else {
    replaceScene(std::move(scene));
  }
  return true;
}

void Runtime::reloadScene() { loadScene(scene_->name()); }

std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(std::string_view sceneName) {
  auto build = startBuild(sceneName);
  if (!build) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  load->sceneName_ = std::string(sceneName);
  load->build_ = std::move(build);
  asyncLoads_.push_back(load);
  return load;
}

void Runtime::keepAcrossLoads(SceneObject& object) {
  if (object.parent() != nullptr) object.setParent(nullptr);
  object.keptAcrossLoads_ = true;
}

void Runtime::replaceScene(std::unique_ptr<Scene> scene) {
  std::unique_ptr<Scene> old = std::move(scene_);
  scene_ = std::move(scene);
  // Survivors move first, so that a later duplicate in the new scene finds them in its
  // onCreate and can remove itself.
  for (SceneObject* root : std::vector<SceneObject*>(old->roots())) {
    if (root->keptAcrossLoads() && !root->isRemoved()) old->transferTo(*root, *scene_);
  }
  old.reset();
  scene_->goLive();
}

void Runtime::advanceAsyncLoads() {
  for (auto& load : asyncLoads_) {
    if (load->done_) continue;
    if (!load->built_) {
      load->built_ = load->build_->advance(kAsyncBuildBudget);
      load->progress_ = 0.9f * load->build_->progress();
      if (load->built_) {
        load->progress_ = 0.9f;
        if (!load->build_->error().empty()) {
          logError("scene \"{}\" failed to load: {}", load->sceneName_, load->build_->error());
          load->failed_ = true;
          load->done_ = true;
        }
      }
    }
  }
}

void Runtime::applyPendingLoad() {
  for (auto& load : asyncLoads_) {
    if (load->done_ || !load->built_ || !load->allowActivation) continue;
    if (auto scene = load->build_->take()) {
      pendingScene_ = std::move(scene);
      load->progress_ = 1.0f;
    } else {
      load->failed_ = true;
    }
    load->done_ = true;
  }
  std::erase_if(asyncLoads_, [](const auto& load) { return load->done_; });
  if (pendingScene_) replaceScene(std::move(pendingScene_));
}

// --- frames ------------------------------------------------------------------------------

void Runtime::step(float realSeconds) {
  inFrame_ = true;
  eachService(&Service::frameStart);
  clock_.beginFrame(realSeconds);
  Scene& scene = *scene_;
  scene.startDue();
  for (int steps = clock_.takeFixedSteps(); steps > 0; --steps) scene.physicsStep(Clock::kFixedStep);
  scene.frame();
  scheduler_.runDue();
  scene.animate(clock_.frameTime());
  scene.afterAnimation();
  scene.endFrame();
  advanceAsyncLoads();
  applyPendingLoad();
  eachService(&Service::frameEnd);
  inFrame_ = false;
}

// By index: a service may create another on first use from its own frameStart, which grows the
// list under the loop; the newcomer gets its call in the same pass.
void Runtime::eachService(void (Service::*call)()) {
  for (std::size_t i = 0; i < serviceOrder_.size(); ++i) (serviceOrder_[i].service->*call)();
}

void Runtime::runFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

void Runtime::runSeconds(double seconds) {
  double end = clock_.realTime() + seconds - 1e-9;
  while (clock_.realTime() < end && !quitRequested_) step();
}

}  // namespace engine
