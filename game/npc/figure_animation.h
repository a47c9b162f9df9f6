#pragma once
// Shows the animation contract of the people of the levels (soldiers, terrorists, civilians)
// on figures built from shapes. The contract's bools live on the Animator of the figure's
// root ("playerDetected", "isClose", "isDead"; a civilian's "isRun" and "isDead"); this
// component plays them on the Animator and ClipPlayer of the figure's body (`pose`, a child),
// in the renderer's terms: legs swing while the figure moves (faster while "isRun"), fists
// jab while "isClose", and "isDead" plays the "Death" fall. The contract is never written.

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace game {

class FigureAnimation : public engine::Component {
 public:
  /// The Animator of the figure's body, whose bools the renderer reads.
  engine::Handle<engine::Animator> pose;
  /// Plays "Death" on the figure's body.
  engine::Handle<engine::ClipPlayer> clips;
  /// Switched on as the figure falls (blood), when set.
  engine::ObjectHandle deathEffect;
  /// Seconds per jab while fighting.
  float jabSeconds = 0.6f;

  void onStart() override;
  void onFrame() override;

 private:
  glm::vec3 lastPosition_{0.0f};
  bool fell_ = false;
};

}  // namespace game
