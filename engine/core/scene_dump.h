#pragma once
// A readable, stable text of a scene: the object tree with tags, active flags, transforms
// that are not the identity, and every component with its field values, as the type
// descriptions read them. Used by the scripts' `dump` and for debugging:
//
//   scene "GamePlay"
//   - HUD  tag="Untagged" active
//       Canvas
//     - carScore  tag="HUD" inactive position=[0, 2, 0]
//         Text (disabled)  text="0 / 3" size=12 target="/World/Car"
//
// Objects come in scene order, components in the order they were added, fields in the
// order their type describes them; floats print in their shortest exact form.

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Scene;
class SceneObject;

/// The whole scene, or only `from` and what is below it.
std::string dumpScene(const Scene& scene, const SceneObject* from = nullptr);

/// One value as the dump writes it: compact JSON with floats in their shortest form.
std::string dumpValue(const nlohmann::json& value);

}  // namespace engine
