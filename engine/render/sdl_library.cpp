/*
 * Fills a table of function pointers from each library on first use and keeps it, with the reason
 * for any failure, in a function-local static. A failed open is therefore remembered and not tried
 * again. The open functions hand out that reason, and the accessors go through usable(), so a
 * successful open has to come first.
 */
#include "engine/render/sdl_library.h"

#include "engine/core/shared_library.h"

namespace engine::render {
namespace {

const OpenedFunctions<SdlFunctions>& sdlLibrary() {
  static const OpenedFunctions<SdlFunctions> opened = [] {
    // Static, because the pointers found through it are used long after this lambda returns.
    static SharedLibrary library({"libSDL2-2.0.so.0"});
    OpenedFunctions<SdlFunctions> result;
#define RAMPAGE_FIND(name) library.find(result.functions.name, "SDL_" #name);
    // Expands to one find per listed name: F(Delay) becomes library.find(result.functions.Delay,
    // "SDL_Delay").
    RAMPAGE_SDL_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!library.error().empty()) result.unusable = "the window library cannot be used (" + library.error() + ")";
    return result;
  }();
  return opened;
}

const OpenedFunctions<TtfFunctions>& ttfLibrary() {
  static const OpenedFunctions<TtfFunctions> opened = [] {
    static SharedLibrary library({"libSDL2_ttf-2.0.so.0"});
    OpenedFunctions<TtfFunctions> result;
#define RAMPAGE_FIND(name) library.find(result.functions.name, "TTF_" #name);
    RAMPAGE_TTF_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!library.error().empty()) result.unusable = "the font library cannot be used (" + library.error() + ")";
    return result;
  }();
  return opened;
}

}  // namespace

bool openSdl(std::string& why) {
  why = sdlLibrary().unusable;
  return why.empty();
}

bool openTtf(std::string& why) {
  // SDL's own reason is kept in `why` when SDL is what fails.
  if (!openSdl(why)) return false;
  why = ttfLibrary().unusable;
  return why.empty();
}

const SdlFunctions& sdl() { return sdlLibrary().usable(); }
const TtfFunctions& ttf() { return ttfLibrary().usable(); }

}  // namespace engine::render
