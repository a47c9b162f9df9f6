#pragma once
// The box that tells the player the level's objective. The level loader shows it when a level
// starts, with the HUD and the minimap hidden behind it, and the player closes it to play.
// Scripted sequences reuse it for a new instruction mid-level. A second, self-closing form
// shows a text for 3.5 s, then plays the box's shrink ("complete" on the Animator among its
// children) and hides it 1.2 s later; both waits are game time, so they hold while paused.

#include "engine/core/component.h"
#include "engine/ui/text.h"

#include <string>

class GamePlayManager;

class DialogScript : public engine::Component {
 public:
  /// The text line inside the box.
  engine::Handle<engine::Text> dialogText;
  /// Reaches the HUD (`mainCanvas`) and the minimap overlay (`miniMapCanvas`).
  engine::Handle<GamePlayManager> gpm;

  /// Writes the level's objective; a level or mode without one keeps the scene's text.
  void onStart() override;

  /// The close button: hides the box, brings back the HUD and the minimap.
  void hideObjBox();
  /// A new instruction, closed by the player with hideObjBox.
  void showObjBox(const std::string& textToShow);
  /// The self-closing form: shows `textToDisplay`, then "scaleDown" after 3.5 s.
  void scaleUp(const std::string& textToDisplay);
  /// Starts the shrink, then "hideDialog" after 1.2 s.
  void scaleDown();
  /// Hides the box and brings back the HUD only; the minimap stays as it was.
  void hideDialog();

 private:
  void setShrinking(bool value);
};
