#pragma once
// The vehicle screen ("VehicleSelection"): two cars, 1 the large "Luxury Saloon" and 2 the
// small "HunchBack Coupe". Select stores the car as GameConstants::activeCharacter, the field
// the dinosaur screen also writes, so a car choice replaces the dinosaur choice (car 2 plays
// as dinosaur 2).
//
// The screen opens on activeCharacter, which may be a dinosaur number above 2: the display
// then keeps the look the scene gave it until next brings car 1. Next wraps from 2 to 1;
// previous stops at 1.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

class VehicleSelection : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> btnSound;
  /// Car 2.
  engine::ObjectHandle smallCar;
  /// Car 1.
  engine::ObjectHandle largeCar;
  /// The name of the car on display.
  engine::Handle<engine::Text> carName;
  /// The car on display: 1 or 2 (or the dinosaur number the screen was opened with).
  int currentCar = 1;

  void onStart() override;
  void onFrame() override;

  void nextCar();
  void prevCar();
  void toLevelSelection();
  void toMainMenu();
};
