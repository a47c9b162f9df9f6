#pragma once
// The five health icons of the HUD, hidden one by one as GameConstants::hitCount rises:
// a count of 1 hides `health5`, 5 hides `health1`, the last to go. Nothing of the game calls
// changeHealth by itself; the scene wires it to whatever should update the icons (the HUD
// calls it whenever the count changes, see HitCountWatch).

#include "engine/core/component.h"

class GamePlayManager;

namespace game {

class UserHealth : public engine::Component {
 public:
  /// Set in the scene; the icons need nothing of it.
  engine::Handle<GamePlayManager> gpm;
  engine::ObjectHandle health1, health2, health3, health4, health5;

  /// Hides the icon for the current hitCount; any count outside 1-5 changes nothing. An
  /// icon once hidden stays hidden.
  void changeHealth();
};

}  // namespace game
