#pragma once
// What a scene file asks for, with every prefab expanded: a flat list of objects, parents
// before children, each with its components and the field values still to be written.
// Reading a file makes the plan and checks names and structure; building a scene follows
// it in slices; field values are written last, once every object exists.

#include "engine/core/scene_file_faults.h"
#include "engine/core/scene_file_json.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FieldDescription;
struct TypeDescription;

constexpr int kNoObject = -1;

struct FieldPlan {
  const FieldDescription* field = nullptr;
  SourceSpot spot;  ///< the value, inside one of the plan's files
};

struct ComponentPlan {
  const TypeDescription* type = nullptr;
  bool enabled = true;
  std::vector<FieldPlan> fields;
};

struct ObjectPlan {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  bool keepAcrossLoads = false;
  glm::vec3 position{0.0f};
  glm::vec3 rotationDegrees{0.0f};
  glm::vec3 scale{1.0f};
  int parent = kNoObject;
  std::vector<int> children;
  std::string path;  ///< "/Traffic/car1/Body", as the built scene will have it
  /// The root of the prefab instance this object belongs to ("~" in its references).
  int instanceRoot = kNoObject;

  const std::vector<ComponentPlan>& components() const { return components_ ? *components_ : noComponents(); }
  /// The components to change, this object's own from now on.
  std::vector<ComponentPlan>& editComponents() {
    if (!components_) {
      components_ = std::make_shared<std::vector<ComponentPlan>>();
    } else if (components_.use_count() > 1) {
      components_ = std::make_shared<std::vector<ComponentPlan>>(*components_);
    }
    return *components_;
  }

 private:
  static const std::vector<ComponentPlan>& noComponents() {
    static const std::vector<ComponentPlan> none;
    return none;
  }
  // Shared by the copies of a prefab's placement (most of a scene) until one of them changes
  // its own with an override or an added component: copying a placement copies no component.
  std::shared_ptr<std::vector<ComponentPlan>> components_;
};

struct ScenePlan {
  std::string sceneName;
  std::vector<std::unique_ptr<JsonFile>> files;  ///< the scene file first, then prefabs
  std::vector<ObjectPlan> objects;
};

}  // namespace engine
