/*
 * Opens OpenAL and ALSA on first use and fills one shared table of function pointers.
 * openSoundLibrary triggers the opening and passes on the failure text, where empty means success;
 * sound() reads the same stored result, so a failed opening is not tried again.
 */
#include "engine/audio/sound_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

const OpenedFunctions<SoundFunctions>& soundLibrary() {
  static const OpenedFunctions<SoundFunctions> opened = [] {
    static SharedLibrary openal({"libopenal.so.1"});
    static SharedLibrary alsa({"libasound.so.2"});
    OpenedFunctions<SoundFunctions> result;
// Each name in the header's list expands to one find call that fills the member of that name, so a
// function added to the list needs no edit here.
#define RAMPAGE_FIND(name) openal.find(result.functions.name, #name);
    RAMPAGE_OPENAL_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
#define RAMPAGE_FIND(name) alsa.find(result.functions.name, #name);
    RAMPAGE_ALSA_FUNCTIONS(RAMPAGE_FIND)
#undef RAMPAGE_FIND
    if (!openal.error().empty()) {
      // When both libraries fail, only OpenAL's error is reported.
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

const SoundFunctions& sound() { return soundLibrary().usable(); }

}  // namespace engine
