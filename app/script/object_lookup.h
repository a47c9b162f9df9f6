#pragma once
// How scripts name objects and components, so that a script need not know how a scene
// names its objects:
//
//   OBJECT     "/HUD/carScore"                a path from the scene root
//              "carScore"                      a name that only one object has
//              "GamePlayManager.carScore"      a field chain: the first component of that
//              "GamePlayManager.AL.dinosaur"   type in the scene (an active one first), then
//                                              its fields; a field holding a component goes
//                                              on into that component's fields, one holding
//                                              an object into the component named next; a
//                                              number picks an entry of an array field, a
//                                              name a member of a JSON object value
//   COMPONENT  "Timer"                         the first component of that type in the scene
//              "Timer@/HUD/timer"              the one on that object (the object part ends
//                                              at the first dot)
//
// Everything here throws badScript() naming what does not exist.

#include "app/script/script_values.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <string_view>

namespace app {

/// A chain step that reads a component's own enabled switch (`GamePlayManager.listener.enabled`)
/// wherever its type has no field of that name.
inline constexpr std::string_view kEnabledSwitch = "enabled";

/// The object `spec` names.
engine::SceneObject& findScriptObject(const engine::Scene& scene, std::string_view spec);
/// The component `spec` (COMPONENT or COMPONENT@OBJECT) names.
engine::Component& findScriptComponent(const engine::Scene& scene, std::string_view spec);
/// The value at the end of a field chain (COMPONENT[@OBJECT].FIELD[.FIELD...]); a chain
/// that ends on an object or component gives the object's path.
Json readFieldChain(const engine::Scene& scene, std::string_view chain);
/// True when `spec` starts with a registered component type: a chain or component, not a name.
bool startsWithComponentType(std::string_view spec);
/// The registered component type `spec` starts with; throws badScript when there is none.
const engine::TypeDescription& requireComponentType(std::string_view spec);

}  // namespace app
