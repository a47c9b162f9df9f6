#pragma once
// Shows the car that belongs to GameConstants::activeCharacter, once, when its scene starts:
// the large car for 1, the small car for anything else.

#include "engine/core/component.h"

class SelectVehicle : public engine::Component {
 public:
  engine::ObjectHandle largeCar;
  engine::ObjectHandle smallCar;

  void onStart() override;
};
