#pragma once
// The extras screen ("Extras"): the list of challenge scenes, reached from the main menu's
// Extras button (openExtras). Each entry's button plays its scene; the back button returns
// to the main menu.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class ExtrasScreen : public engine::Component {
 public:
  /// The click of the screen's buttons.
  engine::Handle<engine::AudioSource> BtnSound;

  /// Loads the extras screen.
  void openExtras();
  /// Loads the challenge scene `sceneName`.
  void playChallenge(const std::string& sceneName);
  void toMainMenu();

 private:
  void click();
};

}  // namespace game
