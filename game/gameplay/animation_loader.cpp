/*
 * Switches the run flag on a dinosaur's Animator, which is looked up anew at each call, so
 * `dinosaur` can be pointed at another model between calls.
 */
#include "game/gameplay/animation_loader.h"

#include "engine/core/type_registry.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"

RAMPAGE_COMPONENT(AnimationLoader) {
  d.field("dinosaur", &AnimationLoader::dinosaur);
  d.field("gpm", &AnimationLoader::gpm);
  d.operation("run", &AnimationLoader::run);
  d.operation("idle", &AnimationLoader::idle);
}

namespace game {
engine::Animator& animatorOf(engine::SceneObject& model) {
  // Looks on `model` itself, not among its children, so `dinosaur` must be the object that carries
  // the Animator.
  auto* animator = model.getComponent<engine::Animator>();
  if (animator == nullptr) engine::throwFault("{} has no Animator", model.path());
  return *animator;
}
}  // namespace game

void AnimationLoader::run() { game::animatorOf(*dinosaur).setBool(std::string(game::kRunFlag), true); }
void AnimationLoader::idle() { game::animatorOf(*dinosaur).setBool(std::string(game::kRunFlag), false); }
