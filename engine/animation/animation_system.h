#pragma once
// Drives the scene's Animators and ClipPlayers once a frame in the animation phase (after
// onFrame, delayed calls and routines; before onAfterAnimation), in the order they were
// first enabled. Components join when first enabled; disabled ones are skipped and freed
// ones dropped.

#include "engine/core/handle.h"
#include "engine/core/scene_system.h"

#include <vector>

namespace engine {

class Animator;
class ClipPlayer;
class Scene;

class AnimationSystem : public SceneSystem {
 public:
  explicit AnimationSystem(Scene& scene) : scene_(scene) {}

  /// Adds an animator or clip player; adding one twice has no effect.
  void track(Animator& animator);
  void track(ClipPlayer& player);

  void animate(float frameSeconds) override;
  int order() const override { return 10; }

 private:
  template <typename T>
  static void addOnce(std::vector<Handle<T>>& list, T& item);
  template <typename T>
  void advance(std::vector<Handle<T>>& list, float frameSeconds);

  Scene& scene_;
  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<ClipPlayer>> clipPlayers_;
};

}  // namespace engine
