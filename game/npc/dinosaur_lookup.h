#pragma once
// Where the people of the levels find the dinosaur: the active object tagged "Player" that
// walks on a character motor (its body, not its model). Kept once found; while there is none
// the scene is searched at most twice a second, as the search walks every object.

#include "engine/core/handle.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class DinosaurLookup {
 public:
  /// The dinosaur's body, or null when none is active.
  engine::SceneObject* find(engine::Scene& scene);

 private:
  engine::ObjectHandle found_;
  double nextSearch_ = -1.0;
};

}  // namespace game
