#pragma once
// OpenAL Soft and ALSA, opened at run time: only a window's sound device and the tests'
// in-memory mixes need them. Linked at start, they bring five libraries (the sound library,
// ALSA, sndio and theirs) into every process, and their loading and start-up code cost about
// as much as the rest of a headless start put together. Their headers give the types and
// constants; the functions the game calls are found here, once, the first time they are
// asked for.
//
// Call openSoundLibrary where a sound device first opens and say why when it cannot; code
// that runs only after that calls sound().

#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include <string>

namespace engine {

// Every OpenAL function the game calls.
#define RAMPAGE_OPENAL_FUNCTIONS(F) \
  F(alBufferData)                   \
  F(alDeleteBuffers)                \
  F(alDeleteSources)                \
  F(alDistanceModel)                \
  F(alDopplerFactor)                \
  F(alGenBuffers)                   \
  F(alGenSources)                   \
  F(alGetError)                     \
  F(alGetSourcei)                   \
  F(alListener3f)                   \
  F(alListenerf)                    \
  F(alListenerfv)                   \
  F(alSource3f)                     \
  F(alSourcePause)                  \
  F(alSourcePlay)                   \
  F(alSourceStop)                   \
  F(alSourcef)                      \
  F(alSourcei)                      \
  F(alcCloseDevice)                 \
  F(alcCreateContext)               \
  F(alcDestroyContext)              \
  F(alcGetProcAddress)              \
  F(alcGetString)                   \
  F(alcMakeContextCurrent)          \
  F(alcOpenDevice)

// Every ALSA function the game calls (to keep its lines off the terminal).
#define RAMPAGE_ALSA_FUNCTIONS(F) \
  F(snd_lib_error_set_handler)    \
  F(snd_strerror)

#define RAMPAGE_SOUND_MEMBER(name) decltype(&::name) name = nullptr;

/// The sound libraries' functions, under their own names: `sound().alSourcePlay(source)`.
struct SoundFunctions {
  RAMPAGE_OPENAL_FUNCTIONS(RAMPAGE_SOUND_MEMBER)
  RAMPAGE_ALSA_FUNCTIONS(RAMPAGE_SOUND_MEMBER)
};

#undef RAMPAGE_SOUND_MEMBER

/// Opens the sound libraries the first time; false when they cannot be used, with `why` set
/// ("the sound library cannot be used (libopenal.so.1: cannot open shared object file: ...)").
bool openSoundLibrary(std::string& why);
/// The functions; only once openSoundLibrary has said yes (calling it before is a fault in
/// the caller, and ends the process saying so).
const SoundFunctions& sound();

}  // namespace engine
