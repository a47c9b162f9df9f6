#pragma once
// The level loader's rows: what each mode, level and dinosaur switches on. Objects are named
// by the fields of the gameplay manager and the loader that hold them.

#include "engine/core/handle.h"

#include <string_view>
#include <vector>

class GamePlayManager;
class LevelManager;

namespace game {

using ManagerObject = engine::ObjectHandle GamePlayManager::*;
using LoaderObject = engine::ObjectHandle LevelManager::*;

struct ModeSetup {
  ManagerObject environment;
  /// The minimap object hidden behind the objective dialog (in Jungle mode for good).
  ManagerObject minimapHidden;
};

/// A City HUD counter: the panel is switched on and its first text reads `counter` and
/// `suffix`. Without a counter the panel keeps the text its scene gave it.
struct CounterSetup {
  ManagerObject panel;
  const int* counter;
  std::string_view suffix;
};

struct CityLevelSetup {
  int levelRoot;
  /// Pre-steps: panels switched off, then cars counted before the player starts.
  std::vector<ManagerObject> panelsSwitchedOff;
  int carsAlreadyCounted;
  std::vector<LoaderObject> levelObjects;
  std::vector<CounterSetup> counters;
  int startPoint;
};

/// The Jungle HUD has one panel, `animalScore`: the kind of animal, then the count.
struct JungleLevelSetup {
  int levelRoot;
  std::string_view animalLabel;
  std::string_view suffix;
  int startPoint;
};

struct DinosaurSetup {
  ManagerObject dinosaur;
  LoaderObject cameraPreset;
};

/// Null for a mode other than City or Jungle.
const ModeSetup* modeSetupFor(int mode);
/// Null for a level outside 1-7.
const CityLevelSetup* citySetupFor(int level);
const JungleLevelSetup* jungleSetupFor(int level);
/// Null for a dinosaur outside 1-5.
const DinosaurSetup* dinosaurSetupFor(int character);

}  // namespace game
