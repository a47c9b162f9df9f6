#include "engine/window/display_check.h"

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

namespace engine::render {

void prepareVideoHints() {
  // GL ES contexts through EGL on X11 as on Wayland and phones: one way to make them.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

namespace {

bool hasEnvironment(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

DisplayCheck checkDisplay() {
  prepareVideoHints();
  DisplayCheck check;
  // Without a display server named, SDL would fall back to a driver that shows nothing (and
  // the display libraries would print their own complaints on the way).
  if (!hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY") && !hasEnvironment("SDL_VIDEODRIVER")) {
    check.reason =
        "No display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Run it on a desktop, "
        "or add --headless to play without a window (--screenshot FILE.png saves what a player would see).";
    return check;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    check.reason = fmt::format(
        "No display to open the game's window on ({}). Run it on a desktop, or add --headless to play without a "
        "window (--screenshot FILE.png saves what a player would see).",
        SDL_GetError());
    return check;
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") {
    check.reason = fmt::format(
        "SDL's \"{}\" video driver shows nothing. Unset SDL_VIDEODRIVER on a desktop, or add --headless.", driver);
  } else if (SDL_GetNumVideoDisplays() < 1) {
    check.reason = "The display reports no screens. Add --headless to play without a window.";
  } else {
    check.available = true;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return check;
}

}  // namespace engine::render
