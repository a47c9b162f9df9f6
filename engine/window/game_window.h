#pragma once
// The game in a window: SDL2 for the window, input and sound, GL ES 3.0 for drawing. Runs the
// runtime's frames on real time until the player closes the window or the game quits.
//
//   if (auto display = engine::render::checkDisplay(); !display.available) { print(display.reason); ... }
//   return engine::render::runWindow(runtime, {});
//
// Keys of the window itself: F11 or Alt+Enter toggles fullscreen; F12 saves what is on screen as
// screenshot-FRAME.png in the data directory.

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace engine::render {

/// How the window opens.
struct WindowOptions {
  glm::ivec2 size{1280, 720};  ///< window pixels; landscape 16:9 by default
  bool fullscreen = false;
  std::string title = "Dino Rampage";
  bool sound = true;  ///< plays the mixer's voices through the sound device
  /// Called before each frame, after the player's input is in (how the autoplay bot plays
  /// where a person can watch it); none by default.
  std::function<void()> beforeFrame;
};

/// Plays until the window closes or Runtime::requestQuit. Returns 0 then, and 1 (with the
/// reason logged) when the window or its GL context cannot be made.
int runWindow(Runtime& runtime, const WindowOptions& options);

}  // namespace engine::render
