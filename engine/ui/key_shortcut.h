#pragma once
// A key that presses the button on its object, as a tap on the button would: when the key
// goes down the button is pressed once, only while it accepts presses and no modal panel
// covers it (ui_hit_test.h). Set in the scene, for example the attack button's "Space" and
// the pause button's "P". Key names are those of engine/input/key_names.h; a gamepad's
// buttons reach the game as keys (the window maps them).
//
// The presses of a frame are decided together, in the animation phase before anything
// animates, against the screen as it stood before any of them ran: a key that opens a panel
// does not also press a button on that panel in the same frame. Every shown button bound to
// the key that nothing covers is pressed, in the order the shortcuts were created.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_system.h"

#include <string>
#include <vector>

namespace engine {

class Scene;

class KeyShortcut : public Component {
 public:
  /// The key's name ("Space", "P", "Enter"...).
  std::string key;

  /// Checks the key and the button, and joins the scene's shortcuts.
  void onStart() override;
};

/// The scene's key shortcuts, pressed once a frame.
class KeyShortcuts : public SceneSystem {
 public:
  explicit KeyShortcuts(Scene& scene) : scene_(scene) {}

  /// Adds a shortcut; freed ones are dropped.
  void track(KeyShortcut& shortcut);

  void animate(float frameSeconds) override;
  /// Before animation, so that an animator flag set by a press is animated in the same frame.
  int order() const override { return -10; }

 private:
  Scene& scene_;
  std::vector<Handle<KeyShortcut>> shortcuts_;
};

}  // namespace engine
