#pragma once
// What a scene file asks for, with every prefab expanded: a flat list of objects, parents
// before children, each with its components and the field values still to be written.
// Reading a file makes the plan and checks names and structure; building a scene follows
// it in slices; field values are written last, once every object exists.

#include "engine/core/scene_file_faults.h"
#include "engine/core/scene_file_json.h"

#include <glm/glm.hpp>

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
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

/// Texts made while reading that live as long as the plan: the objects' paths. A scene has
/// thousands of them, so they are kept in a few large blocks given back with the plan in one
/// go rather than allocated and freed one by one. A view into them stays good while the plan
/// lives, wherever it is moved.
class PlanTexts {
 public:
  std::string_view join(std::string_view first, std::string_view second, std::string_view third = {}) {
    const std::size_t size = first.size() + second.size() + third.size();
    char* out = static_cast<char*>(blocks_->allocate(size == 0 ? 1 : size, 1));
    first.copy(out, first.size());
    second.copy(out + first.size(), second.size());
    third.copy(out + first.size() + second.size(), third.size());
    return {out, size};
  }

 private:
  std::unique_ptr<std::pmr::monotonic_buffer_resource> blocks_ =
      std::make_unique<std::pmr::monotonic_buffer_resource>(16 * 1024);
};

// Names and tags are views into the plan's files (or fixed texts such as "?"), paths views
// into its PlanTexts: an object's plan allocates nothing of its own, so copying a prefab's
// placement and freeing the plan cost little.
struct ObjectPlan {
  std::string_view name;
  std::string_view tag = "Untagged";
  bool active = true;
  bool keepAcrossLoads = false;
  glm::vec3 position{0.0f};
  glm::vec3 rotationDegrees{0.0f};
  glm::vec3 scale{1.0f};
  int parent = kNoObject;
  // The children in the order they were added: the first, the last, and each one's next.
  int firstChild = kNoObject;
  int lastChild = kNoObject;
  int nextSibling = kNoObject;
  std::string_view path;  ///< "/Traffic/car1/Body", as the built scene will have it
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
  PlanTexts texts;
  std::vector<ObjectPlan> objects;
};

}  // namespace engine
