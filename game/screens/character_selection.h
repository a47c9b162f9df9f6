#pragma once
// The dinosaur screen ("CharacterSelection"): next and previous page through the five
// dinosaurs on display, wrapping at both ends; select stores the one on display as
// GameConstants::activeCharacter and goes on to the mode screen. The screen always opens on
// dinosaur 1, whatever was chosen before; the main-menu button leaves the choice alone.
//
// Each page writes a log line. Their texts are kept exactly as they have always been read
// ("next 3" for dinosaurs 3 to 5, "next 4" when previous lands on 4 or 5), since log readers
// rely on them.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

#include <vector>

class CharacterSelection : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> btnSound;
  /// The dinosaurs on display in dinosaur order: element 0 is dinosaur 1. Exactly one is
  /// shown at a time.
  std::vector<engine::ObjectHandle> characters;
  /// Always available: the dinosaur on display can always be taken.
  engine::ObjectHandle selectBtn;
  /// The dinosaur on display, 1-5; 0 before the screen has started.
  int currentCharacter = 0;

  void onStart() override;

  void nextCar();
  void prevCar();
  void toModeSelection();
  void toMainMenu();

 private:
  void show(int character);
};
