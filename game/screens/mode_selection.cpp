/*
 * `currentMode` is this screen's copy of GameConstants::activeMode: it is filled at start and
 * written back by toLevelSelection. Both mode buttons set the two values and then go through
 * toLevelSelection, which plays the click and loads the level screen.
 */
#include "game/screens/mode_selection.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "game/screens/scene_names.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

RAMPAGE_COMPONENT(ModeSelection) {
  d.field("btnSound", &ModeSelection::btnSound);
  d.field("currentMode", &ModeSelection::currentMode);
  d.operation("cityMode", &ModeSelection::cityMode);
  d.operation("JungleMode", &ModeSelection::JungleMode);
  d.operation("toLevelSelection", &ModeSelection::toLevelSelection);
  d.operation("toCharacterSelection", &ModeSelection::toCharacterSelection);
}

void ModeSelection::onStart() { currentMode = GameConstants::activeMode; }

void ModeSelection::cityMode() {
  GameConstants::activeMode = game::kCityMode;
  // Needed before the call below, which copies `currentMode` over the active mode; without it the
  // mode the screen opened with would win.
  currentMode = game::kCityMode;
  engine::logInfo("CityMode");
  toLevelSelection();
}

void ModeSelection::JungleMode() {
  GameConstants::activeMode = game::kJungleMode;
  currentMode = game::kJungleMode;
  toLevelSelection();
  engine::logInfo("JungleMode");
}

void ModeSelection::toLevelSelection() {
  GameConstants::activeMode = currentMode;
  btnSound->play();
  runtime().loadScene(game::kLevelSelectionScene);
}

// Leaves the active mode as it is.
void ModeSelection::toCharacterSelection() {
  btnSound->play();
  runtime().loadScene(game::kCharacterSelectionScene);
}
