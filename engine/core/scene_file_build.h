#pragma once
// Building a scene from its plan, a slice at a time, so an asynchronous load can spread the
// work over frames: first every object with its components, then every object's field
// values, since a reference may point at an object built later. Faults in values are
// gathered as they are met; any fault refuses the whole scene.

#include "engine/core/scene_file_faults.h"
#include "engine/core/scene_file_paths.h"
#include "engine/core/scene_file_plan.h"
#include "engine/core/scene_source.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class SceneFileBuild : public SceneBuild {
 public:
  /// Builds `plan`; a build given `faults` from reading the file has failed from the start.
  SceneFileBuild(Runtime& runtime, ScenePlan plan, FaultList faults);
  ~SceneFileBuild() override;

  /// Each object counts twice against `budget`: once to create it, once to write its fields.
  bool advance(std::size_t budget) override;
  float progress() const override;
  const std::string& error() const override;
  /// The built scene, its objects marked to survive loads handed to Runtime::keepAcrossLoads.
  std::unique_ptr<Scene> take() override;

  /// Every fault found so far, one message each.
  std::vector<std::string> faults() const { return faults_.messages(); }

 private:
  struct Built {
    SceneObject* object = nullptr;
    std::size_t firstComponent = 0;  // its components in components_, in the plan's order
  };
  void createObject(std::size_t index);
  const nlohmann::json& fieldValue(const JsonValue& value, nlohmann::json& scratch);
  void writeFields(std::size_t index);
  void finish();

  Runtime& runtime_;
  ScenePlan plan_;
  FaultList faults_;
  std::string error_;
  std::unique_ptr<Scene> scene_;
  std::vector<Built> built_;
  std::vector<Component*> components_;  // every object's, one after the other
  std::string pathScratch_;             // the reference being resolved
  ObjectPathIndex index_;
  // Field values as fields take them, for those that take memory to make (texts, arrays,
  // objects): a prefab placed many times writes the same values of its file again and again.
  // Keyed by values inside plan_'s files, which live as long as the build.
  std::unordered_map<const JsonValue*, nlohmann::json> converted_;
  std::size_t created_ = 0;
  std::size_t configured_ = 0;
  bool done_ = false;
};

}  // namespace engine
