/*
 * Hands an event to an object's components by collecting them first and then running each call
 * through the scene's guard, skipping those not active at that moment.
 */
#include "engine/physics/report_delivery.h"

#include "engine/core/scene.h"

#include <vector>

namespace engine {

void deliverToObject(SceneObject* object, std::string_view event, const std::function<void(Component&)>& call) {
  if (object == nullptr || object->isRemoved() || !object->activeInHierarchy()) return;
  // A copy: a callback may add components to the object.
  std::vector<Component*> receivers;
  for (const auto& component : object->components()) receivers.push_back(component.get());
  for (Component* component : receivers) {
    // Tested just before each call, so a component that an earlier callback disabled gets nothing.
    if (!component->isActiveAndEnabled()) continue;
    object->scene().guarded(*component, event, [&] { call(*component); });
  }
}

void deliverToObjects(SceneObject* first, SceneObject* second, std::string_view event,
                      const std::function<void(Component&)>& call) {
  deliverToObject(first, event, call);
  if (second != first) deliverToObject(second, event, call);
}

}  // namespace engine
