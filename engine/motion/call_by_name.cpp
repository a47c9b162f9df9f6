#include "engine/motion/call_by_name.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <vector>

namespace engine {

bool callOnObject(SceneObject& object, std::string_view operation) {
  // A listener may add or remove components; walk the ones there were when the call came.
  std::vector<Handle<Component>> listeners;
  for (const auto& component : object.components()) {
    if (!component->isRemoved() && component->description().operation(operation)) {
      listeners.emplace_back(component.get());
    }
  }
  for (const auto& listener : listeners) {
    Component* target = listener.get();
    if (target == nullptr || target->isRemoved()) continue;
    const OperationDescription* op = target->description().operation(operation);
    object.scene().guarded(*target, std::string(operation), [&] { op->call(*target, Json::array(), nullptr); });
  }
  return !listeners.empty();
}

}  // namespace engine
