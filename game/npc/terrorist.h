#pragma once
// A terrorist walking its route on a PathFollower, killed once: `hitBody` shows the blood,
// plays "isDead" on its Animator and stops the route. The body stays in the level. What calls
// `hitBody` is the scene's (the dinosaur's attack, through a TouchRelay).

#include "engine/core/component.h"

namespace game {

class Terrorist : public engine::Component {
 public:
  bool isDead = false;
  /// The blood effect, switched off until the death.
  engine::ObjectHandle blood;

  void hitBody();
};

}  // namespace game
