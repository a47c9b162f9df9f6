#pragma once
// A plain-text outline of a scene for `dump`: every object with its tag, activity and
// components, and each component's fields as their JSON values.

#include "engine/core/scene.h"

#include <string>

namespace app {

/// The outline of `root` and everything under it, or of the whole scene when `root` is null.
std::string outlineScene(const engine::Scene& scene, const engine::SceneObject* root);

}  // namespace app
