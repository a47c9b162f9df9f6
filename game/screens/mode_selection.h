#pragma once
// The mode screen ("ModeSelection"): City or Jungle. The choice is stored as
// GameConstants::activeMode before the level screen loads; the way back leads to the
// character screen.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class ModeSelection : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> btnSound;
  /// The mode shown as chosen on this screen: 1 City, 2 Jungle.
  int currentMode = 1;

  void onStart() override;

  void cityMode();
  void JungleMode();
  /// Stores `currentMode` as the active mode and loads the level screen.
  void toLevelSelection();
  void toCharacterSelection();
};
