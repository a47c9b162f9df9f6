#include "engine/render/sdl_library.h"

#include "engine/core/shared_library.h"

#include <cstdio>
#include <cstdlib>

namespace engine::render {
namespace {

template <typename Functions>
struct Opened {
  Functions functions;
  std::string unusable;  // why the library cannot be used; empty when it can
};

const Opened<SdlFunctions>& sdlLibrary() {
  static const Opened<SdlFunctions> opened = [] {
    static SharedLibrary library({"libSDL2-2.0.so.0"});
    Opened<SdlFunctions> result;
#define RAMPAGE_FIND(name) library.find(result.functions.name, "SDL_" #name);
    RAMPAGE_SDL_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!library.error().empty()) result.unusable = "the window library cannot be used (" + library.error() + ")";
    return result;
  }();
  return opened;
}

const Opened<TtfFunctions>& ttfLibrary() {
  static const Opened<TtfFunctions> opened = [] {
    static SharedLibrary library({"libSDL2_ttf-2.0.so.0"});
    Opened<TtfFunctions> result;
#define RAMPAGE_FIND(name) library.find(result.functions.name, "TTF_" #name);
    RAMPAGE_TTF_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!library.error().empty()) result.unusable = "the font library cannot be used (" + library.error() + ")";
    return result;
  }();
  return opened;
}

// Calling a function of a library that did not open is a fault in the caller's order of
// things, not in the machine: said plainly rather than as a jump to address zero.
template <typename Functions>
const Functions& usable(const Opened<Functions>& opened) {
  if (!opened.unusable.empty()) {
    std::fprintf(stderr, "dinorampage: %s, yet it was called\n", opened.unusable.c_str());
    std::abort();
  }
  return opened.functions;
}

}  // namespace

bool openSdl(std::string& why) {
  why = sdlLibrary().unusable;
  return why.empty();
}

bool openTtf(std::string& why) {
  if (!openSdl(why)) return false;
  why = ttfLibrary().unusable;
  return why.empty();
}

const SdlFunctions& sdl() { return usable(sdlLibrary()); }
const TtfFunctions& ttf() { return usable(ttfLibrary()); }

}  // namespace engine::render
