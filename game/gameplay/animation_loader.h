#pragma once
// Sets the running flag of a dinosaur's animation state machine. Each dinosaur carries one on
// its animated model; the gameplay manager has one more (its `AL`) whose `dinosaur` the level
// loader points at the chosen dinosaur's animated model, which the attack drives.

#include "engine/animation/animator.h"
#include "engine/core/component.h"

class GamePlayManager;

class AnimationLoader : public engine::Component {
 public:
  /// The animated model: the object carrying the dinosaur's Animator. Its first child is the
  /// attack volume.
  engine::ObjectHandle dinosaur;
  /// Set in the scene; the operations here do not need it.
  engine::Handle<GamePlayManager> gpm;

  /// "isRun" on.
  void run();
  /// "isRun" off.
  void idle();
};

namespace game {
/// The Animator on `model`; a content fault naming the object when it has none.
engine::Animator& animatorOf(engine::SceneObject& model);
}  // namespace game
