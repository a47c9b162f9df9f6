#pragma once
// The other main-menu behaviour, for a menu scene of its own: its objects named "logo",
// "Play", "RateUs" and "Dialog" are found by name. On start the logo rolls in, turning three
// times, and the two buttons bounce and spring in. Holding the back key slides the exit
// dialog up ("Dialog" to local height 0); while it is open (`btnPress`) the play and
// promotion buttons do nothing. No slides the dialog back down (local height -6).
//
// Play loads "levelselection", written in lower case: the scene lookup matches a name that
// differs from one scene's file name only in case, so it finds "LevelSelection".

#include "engine/core/component.h"

#include <string>

class MainMenuEfftecs : public engine::Component {
 public:
  /// The exit dialog is open.
  bool btnPress = false;

  void onStart() override;
  void onFrame() override;

  void btnPlay();
  /// Opens the publisher's store page in English (the setting "publisherStorePage").
  void btnFun();
  void btnYes();
  void btnNo();

 private:
  engine::SceneObject& named(const char* name);
};
