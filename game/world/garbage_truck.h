#pragma once
// A scripted garbage run, started by scene events.
//
// The truck: pickUpGarbage() hangs the bin on the truck's hooks and lifts it ("isPick"), 7 s
// later dropGarbage() tips it ("isDrop"), 7 s later startFade() fades the screen for 1.5 s and
// 1.3 s into the fade returnToGame() brings back the main camera and the HUD; then level 1
// sends the player to the junk yard and levels 3 and 5 complete 1 s later. In level 3 that
// is 16.3 s after the pick-up.
//
// The civilian: CivilianReturn() turns him round to walk his path backwards, he sets off
// 0.5 s later and is gone 4.5 s after that, which clears the first objective.
//
// Each chain runs to its end once started. Fail() and Complete() end the level at once.

#include "engine/core/component.h"

class GamePlayManager;

namespace game {

class GarbageTruck : public engine::Component {
 public:
  engine::Handle<GamePlayManager> gpm;
  /// A walker with an Animator and a MyWayPoint.
  engine::ObjectHandle civilian;
  /// The bin the truck lifts.
  engine::ObjectHandle trashCan;
  /// The truck's lifting hooks, which carry the bin once it is picked up.
  engine::ObjectHandle hooks;

  void pickUpGarbage();
  void dropGarbage();
  void startFade();
  void returnToGame();

  void CivilianReturn();
  void CivilianReturn2();
  void CivilianReturn3();

  void Fail();
  void Complete();
};

}  // namespace game
