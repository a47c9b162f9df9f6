/*
 * One test drives both cars in opposite ways, so a choice of 2 or 5 alike hides the large car and
 * shows the small one.
 */
#include "game/screens/select_vehicle.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

RAMPAGE_COMPONENT(SelectVehicle) {
  d.field("largeCar", &SelectVehicle::largeCar);
  d.field("smallCar", &SelectVehicle::smallCar);
}

void SelectVehicle::onStart() {
  bool large = GameConstants::activeCharacter == 1;
  largeCar->setActive(large);
  smallCar->setActive(!large);
}
