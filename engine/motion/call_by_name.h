#pragma once
// Calling an operation by its name on a whole object: a follower that has arrived tells its
// object so, without knowing which component listens.

#include <string_view>

namespace engine {

class SceneObject;

/// Calls the operation `operation` (no arguments) on every component of `object` that has
/// one, each guarded like any event. False when no component has it.
bool callOnObject(SceneObject& object, std::string_view operation);

}  // namespace engine
