#include "engine/audio/sound_library.h"

#include "engine/core/shared_library.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

struct OpenedSound {
  SoundFunctions functions;
  std::string unusable;  // why the libraries cannot be used; empty when they can
};

const OpenedSound& soundLibrary() {
  static const OpenedSound opened = [] {
    static SharedLibrary openal({"libopenal.so.1"});
    static SharedLibrary alsa({"libasound.so.2"});
    OpenedSound result;
#define RAMPAGE_FIND(name) openal.find(result.functions.name, #name);
    RAMPAGE_OPENAL_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
#define RAMPAGE_FIND(name) alsa.find(result.functions.name, #name);
    RAMPAGE_ALSA_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!openal.error().empty()) {
      result.unusable = "the sound library cannot be used (" + openal.error() + ")";
    } else if (!alsa.error().empty()) {
      result.unusable = "the sound card library cannot be used (" + alsa.error() + ")";
    }
    return result;
  }();
  return opened;
}

}  // namespace

bool openSoundLibrary(std::string& why) {
  why = soundLibrary().unusable;
  return why.empty();
}

const SoundFunctions& sound() {
  const OpenedSound& opened = soundLibrary();
  if (!opened.unusable.empty()) {
    // A fault in the caller's order of things, not in the machine: said plainly rather than
    // as a jump to address zero.
    std::fprintf(stderr, "dinorampage: %s, yet it was called\n", opened.unusable.c_str());
    std::abort();
  }
  return opened.functions;
}

}  // namespace engine
