/*
 * Turns a ScenePlan into a Scene in slices the caller sizes. Each advance() call moves two
 * cursors, created_ and then configured_, through the plan's objects; once both reach the end,
 * finish() settles the result. Success keeps the scene for take(), while any fault drops it and
 * leaves the joined messages in error(). Both passes find an object's components through built_
 * and the flat components_ list, so the two must stay in plan order.
 */
#include "engine/core/scene_file_build.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace engine {

SceneFileBuild::SceneFileBuild(Runtime& runtime, ScenePlan plan, FaultList faults)
    : runtime_(runtime), plan_(std::move(plan)), faults_(std::move(faults)) {
  if (!faults_.empty()) {
    finish();
    return;
  }
  scene_ = std::make_unique<Scene>(runtime_, plan_.sceneName);
  built_.resize(plan_.objects.size());
  std::size_t components = 0;
  for (const ObjectPlan& object : plan_.objects) components += object.components().size();
  components_.reserve(components);
  index_.reserve(plan_.objects.size());
}

SceneFileBuild::~SceneFileBuild() = default;

// With 3 objects and a budget of 5, the first call creates 3 and writes the fields of 2; the next
// writes the last and finishes. An empty plan finishes on the first call, whatever the budget.
bool SceneFileBuild::advance(std::size_t budget) {
  if (done_) return true;
  const std::size_t total = plan_.objects.size();
  for (; budget > 0 && created_ < total; --budget) createObject(created_++);
  for (; budget > 0 && created_ == total && configured_ < total; --budget) writeFields(configured_++);
  if (configured_ == total) finish();
  return done_;
}

// With 4 objects created and 1 of them written, this gives 5 / 8 = 0.625.
float SceneFileBuild::progress() const {
  if (done_) return 1.0f;
  if (plan_.objects.empty()) return 0.0f;
  return static_cast<float>(created_ + configured_) / static_cast<float>(2 * plan_.objects.size());
}

const std::string& SceneFileBuild::error() const { return error_; }

// Null while unfinished, after a failure, and on a second call, since the scene has been moved
// out.
std::unique_ptr<Scene> SceneFileBuild::take() {
  if (!done_ || !scene_) return nullptr;
  for (std::size_t i = 0; i < built_.size(); ++i) {
    if (plan_.objects[i].keepAcrossLoads) runtime_.keepAcrossLoads(*built_[i].object);
  }
  built_.clear();
  components_.clear();
  return std::move(scene_);
}

void SceneFileBuild::createObject(std::size_t index) {
  const ObjectPlan& plan = plan_.objects[index];
  // The parent must come earlier in the plan, or its pointer here is still null.
  SceneObject* parent = plan.parent == kNoObject ? nullptr : built_[static_cast<std::size_t>(plan.parent)].object;
  SceneObject& object = scene_->createObject(std::string(plan.name), parent, plan.active);
  object.setTag(std::string(plan.tag));
  Transform& transform = object.transform();
  transform.setLocalPosition(plan.position);
  transform.setLocalEulerDegrees(plan.rotationDegrees);
  transform.setLocalScale(plan.scale);
  std::size_t children = 0;
  for (int child = plan.firstChild; child != kNoObject;
       child = plan_.objects[static_cast<std::size_t>(child)].nextSibling)
    ++children;
  object.reserve(children, plan.components().size());
  Built& built = built_[index];
  built.object = &object;
  // Taken before this object's components are appended: objects with 2, 3 and 1 components start
  // at 0, 2 and 5.
  built.firstComponent = components_.size();
  for (const ComponentPlan& component : plan.components()) {
    Component* added = object.addComponent(*component.type);
    if (!component.enabled) added->setEnabled(false);
    components_.push_back(added);
  }
  index_.add(plan.path, object);
}

void SceneFileBuild::writeFields(std::size_t index) {
  const ObjectPlan& plan = plan_.objects[index];
  const std::string_view* prefabRoot =
      plan.instanceRoot == kNoObject ? nullptr : &plan_.objects[static_cast<std::size_t>(plan.instanceRoot)].path;
  PlanReferenceResolver resolver(index_, plan.path, prefabRoot, pathScratch_);
  nlohmann::json scratch;
  const std::vector<ComponentPlan>& components = plan.components();
  for (std::size_t c = 0; c < components.size(); ++c) {
    const ComponentPlan& component = components[c];
    for (const FieldPlan& field : component.fields) {
      // Caught per field, so one bad value doesn't hide faults in later ones.
      try {
        field.field->write(*components_[built_[index].firstComponent + c], fieldValue(*field.spot.value, scratch),
                           &resolver);
      } catch (const std::exception& problem) {
        faults_.add(field.spot, {plan.path, component.type->name, field.field->name}, problem.what());
      }
    }
  }
}

// The result may refer to `scratch`, which the next plain value overwrites, so use it before
// calling again.
const nlohmann::json& SceneFileBuild::fieldValue(const JsonValue& value, nlohmann::json& scratch) {
  switch (value.kind()) {
    case JsonKind::Text:
    case JsonKind::Array:
    case JsonKind::Object: {
      auto [slot, added] = converted_.try_emplace(&value);
      if (added) slot->second = value.toJson();
      return slot->second;
    }
    default: scratch = value.toJson(); return scratch;
  }
}

void SceneFileBuild::finish() {
  done_ = true;
  converted_ = {};  // every field is written
  // On success built_ and components_ stay, as take() still reads built_.
  if (faults_.empty()) return;
  error_ = faults_.joined();
  built_.clear();
  components_.clear();
  scene_.reset();
}

}  // namespace engine
