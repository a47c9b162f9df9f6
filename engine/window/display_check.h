#pragma once
// Whether this machine can open the game's window, asked before trying: with no display the
// app says so and points to --headless, instead of failing halfway.

#include <string>

namespace engine::render {

/// The answer of checkDisplay.
struct DisplayCheck {
  bool available = false;
  /// When not available: a sentence for the player, saying why and what to do instead.
  std::string reason;
};

/// Starts and stops SDL's video once to see whether a display answers. Cheap enough to call
/// at launch; never opens a window.
DisplayCheck checkDisplay();

/// Sets the SDL hints the window build relies on (GL through EGL, touch kept apart from the
/// mouse). Called by checkDisplay and runWindow before SDL's video starts.
void prepareVideoHints();

}  // namespace engine::render
