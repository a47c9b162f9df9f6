#pragma once
// An SDL window with a GL ES 3.0 context, as the game's window and the script watcher open it.

#include "engine/window/game_window.h"

#include <SDL.h>

namespace engine::render {

/// Owns the window and its context; closes both, and SDL's video, when it goes.
struct SdlWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();
};

/// Opens `out` as `options` say; false, with the reason logged, when it cannot.
bool openSdlWindow(const WindowOptions& options, SdlWindow& out);

}  // namespace engine::render
