#pragma once
// The level loader. The gameplay scene holds every level of both modes at once, switched off;
// when the scene starts, the loader reads the player's choices from GameConstants and
// switches on exactly what that mode, level and dinosaur need: the dinosaur and its
// environment, the level root and level objects, the HUD counters with their targets, the
// cameras' target, the camera preset, the start pose and the objective dialog. The rows it
// follows are in level_setups.h. It keeps no state once it has run.
//
// It starts after the gameplay manager (see the start orders in level_manager.cpp), because
// it writes counter texts from the freshly reset counters and adds to one of them.

#include "engine/core/component.h"

#include <vector>

class GamePlayManager;

class LevelManager : public engine::Component {
 public:
  /// Testing override: start the level below instead of the player's choice.
  bool levelTesting = false;
  int levelNum = 1;
  int activeCharacter = 1;
  int activeMode = 1;
  engine::Handle<GamePlayManager> gpm;
  /// Level roots; the rows use indexes 0-8.
  std::vector<engine::ObjectHandle> levels;
  /// Start poses: 0-6 for City levels 1-7, 7-13 for Jungle levels 1-7.
  std::vector<engine::ObjectHandle> startingPoints;
  /// Camera preset with the fifth dinosaur.
  engine::ObjectHandle tRexCameraPOS;
  /// Camera preset with dinosaurs 1-4.
  engine::ObjectHandle forAllameraPOS;
  /// Moved to the chosen preset.
  engine::ObjectHandle originalCameraPOS;

  // The City levels' buildings, boats and tanks.
  engine::ObjectHandle level1Building1, level1Building2, level1Building3;
  engine::ObjectHandle level2Building1, level2Building2;
  engine::ObjectHandle level3Building1, level3Building2, level3Building3;
  engine::ObjectHandle level4Boat1, level4Boat2;
  engine::ObjectHandle level5Building1, level5Building2, level5Building3, level5Building4, level5Building5;
  engine::ObjectHandle level5Boat1, level5Boat2;
  engine::ObjectHandle level6Tank1, level6Tank2, level6Tank3;
  engine::ObjectHandle level6Building1, level6Building2, level6Building3;
  engine::ObjectHandle level7Tank1, level7Tank2, level7Tank3;
  engine::ObjectHandle level7Building1, level7Building2, level7Building3, level7Building4, level7Building5;
  engine::ObjectHandle level7Boat1, level7Boat2;

  void onStart() override;
  /// Sets up the mode, level and dinosaur in GameConstants. A mode or level outside the
  /// rows does nothing; a dinosaur outside 1-5 gets only the level root.
  void loadLevel();
};
