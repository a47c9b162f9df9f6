#pragma once
// Copying a scene object and everything below it into the scene while it runs: an explosion
// effect placed where a grenade went off, from a template kept switched off in the level.
// The copy has the original's names, tags, active flags, local transforms and components
// with their field values; references to objects inside the original point at their
// counterparts in the copy, references outside it are kept.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

/// Copies `original` to the scene root at the world pose given, switched on, and returns the
/// copy. Components get their creation events as any object switched on does.
SceneObject& copyObject(const SceneObject& original, glm::vec3 position, glm::quat rotation);

}  // namespace engine
