/*
 * `currentCar` is a working copy of the stored choice: start fills it, next and previous change
 * it, and onFrame brings the models and the name in line with it. The buttons therefore never
 * touch the display themselves. The choice goes back to GameConstants only in toLevelSelection, so
 * leaving for the main menu drops it.
 */
#include "game/screens/vehicle_selection.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "game/screens/scene_names.h"
#include "game/state/game_constants.h"

RAMPAGE_COMPONENT(VehicleSelection) {
  d.field("btnSound", &VehicleSelection::btnSound);
  d.field("smallCar", &VehicleSelection::smallCar);
  d.field("largeCar", &VehicleSelection::largeCar);
  d.field("carName", &VehicleSelection::carName);
  d.field("currentCar", &VehicleSelection::currentCar);
  d.operation("nextCar", &VehicleSelection::nextCar);
  d.operation("prevCar", &VehicleSelection::prevCar);
  d.operation("toLevelSelection", &VehicleSelection::toLevelSelection);
  d.operation("toMainMenu", &VehicleSelection::toMainMenu);
}

namespace {
constexpr int kLargeCar = 1;
constexpr int kSmallCar = 2;
const char* const kLargeCarName = "Luxury Saloon";
const char* const kSmallCarName = "HunchBack Coupe";
}  // namespace

void VehicleSelection::onStart() { currentCar = GameConstants::activeCharacter; }

void VehicleSelection::onFrame() {
  // Every frame, so a developer can follow the choice in the game's log file.
  engine::logDebug("currentCar: {}", currentCar);
  // A value that is neither 1 nor 2 matches no branch and leaves models and name untouched.
  if (currentCar == kLargeCar) {
    largeCar->setActive(true);
    smallCar->setActive(false);
    carName->text = kLargeCarName;
  } else if (currentCar == kSmallCar) {
    largeCar->setActive(false);
    smallCar->setActive(true);
    carName->text = kSmallCarName;
  }
}

// From 1 the sum 2 is not above 2 and is kept; from 2 the sum 3 wraps to 1. A starting value of 5
// also goes straight to 1.
void VehicleSelection::nextCar() { currentCar = currentCar + 1 > kSmallCar ? kLargeCar : currentCar + 1; }

void VehicleSelection::prevCar() {
  // Steps down one at a time even from a higher number: from 4 it takes two presses to reach 2,
  // the first value the display reacts to.
  if (currentCar > kLargeCar) currentCar -= 1;
}

void VehicleSelection::toLevelSelection() {
  // Stored before the load, so the next scene finds the new choice.
  GameConstants::activeCharacter = currentCar;
  btnSound->play();
  runtime().loadScene(game::kLevelSelectionScene);
}

void VehicleSelection::toMainMenu() {
  btnSound->play();
  runtime().loadScene(game::kMainMenuScene);
}
