#include "engine/window/display_check.h"

#include "engine/render/sdl_library.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

namespace engine::render {

void prepareVideoHints() {
  // GL ES contexts through EGL on X11 as on Wayland and phones: one way to make them.
  sdl().SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  sdl().SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

namespace {

bool hasEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

DisplayCheck checkDisplay() {
  DisplayCheck check;
  // Without a display server named, SDL would fall back to a driver that shows nothing (and
  // the display libraries would print their own complaints on the way).
  if (!hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY") && !hasEnvironment("SDL_VIDEODRIVER")) {
    check.reason =
        "No display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Run it on a desktop, "
        "or add --headless to play without a window (--screenshot FILE.png saves what a player would see).";
    return check;
  }
  if (std::string why; !openSdl(why)) {
    check.reason = fmt::format(
        "No window without SDL2: {}. Install libsdl2-2.0-0, or add --headless to play without a window.", why);
    return check;
  }
  prepareVideoHints();
  if (sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    check.reason = fmt::format(
        "No display to open the game's window on ({}). Run it on a desktop, or add --headless to play without a "
        "window (--screenshot FILE.png saves what a player would see).",
        sdl().GetError());
    return check;
  }
  const std::string_view driver = sdl().GetCurrentVideoDriver() != nullptr ? sdl().GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") {
    check.reason = fmt::format(
        "SDL's \"{}\" video driver shows nothing. Unset SDL_VIDEODRIVER on a desktop, or add --headless.", driver);
  } else if (sdl().GetNumVideoDisplays() < 1) {
    check.reason = "The display reports no screens. Add --headless to play without a window.";
  } else {
    check.available = true;
  }
  sdl().QuitSubSystem(SDL_INIT_VIDEO);
  return check;
}

}  // namespace engine::render
