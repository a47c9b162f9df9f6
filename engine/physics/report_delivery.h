#pragma once
// Handing a physics report to the components of an object: every active, enabled component,
// in the order they were added, each call guarded (a fault ends that call only and is
// logged). Objects that are inactive or on their way out get nothing.

#include <functional>
#include <string_view>

namespace engine {

class Component;
class SceneObject;

/// Calls `call` as event `event` on the components of `object` (null: nothing).
void deliverToObject(SceneObject* object, std::string_view event, const std::function<void(Component&)>& call);

/// deliverToObject on `first`, then on `second` when it is another object.
void deliverToObjects(SceneObject* first, SceneObject* second, std::string_view event,
                      const std::function<void(Component&)>& call);

}  // namespace engine
