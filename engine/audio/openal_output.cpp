/*
 * Turns each voice into an OpenAL source and each clip into a buffer that its voices share. Either
 * open function makes a device and a current context and hands both to the object, whose
 * destructor frees them. start() finds or builds the clip's buffer and files the new source under
 * the voice id; stop(), setVolume() and place() look that id up and ignore one they don't know.
 * render() pulls the mix out of a loopback device.
 */
#include "engine/audio/openal_output.h"

#include "engine/audio/sound_library.h"
#include "engine/audio/sound_library_noise.h"
#include "engine/audio/synth_sounds.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The world's axes have +Z ahead and +X to the right; the library's have -Z ahead.
glm::vec3 toLibraryAxes(glm::vec3 v) { return {v.x, v.y, -v.z}; }

void logLibraryLines() {
  for (const std::string& line : takeSoundLibraryLines()) logDebug("sound: {}", line);
}

// Returns a context that is already current, or null with no context left over; closing the device
// then stays with the caller. The two settings at the end act on the current context, so they must
// follow alcMakeContextCurrent.
ALCcontext* makeContext(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = sound().alcCreateContext(device, attributes);
  if (context == nullptr || sound().alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context != nullptr) sound().alcDestroyContext(context);
    return nullptr;
  }
  // Distance is the mixer's business; the library only places voices round the listener.
  sound().alDistanceModel(AL_NONE);
  sound().alDopplerFactor(0.0f);
  return context;
}

}  // namespace

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openDevice() {
  if (std::string why; !openSoundLibrary(why)) {
    logWarning("sound: {}; the game plays silent", why);
    return nullptr;
  }
  quietSoundLibraries();
  ALCdevice* device = sound().alcOpenDevice(nullptr);
  // Drained before the null check, so what the library said about a failed open is logged too.
  logLibraryLines();
  if (device == nullptr) {
    logWarning("sound: no sound device; the game plays silent");
    return nullptr;
  }
  ALCcontext* context = makeContext(device, nullptr);
  logLibraryLines();
  if (context == nullptr) {
    sound().alcCloseDevice(device);
    logWarning("sound: the sound device would not start; the game plays silent");
    return nullptr;
  }
  logDebug("sound: playing through {}", sound().alcGetString(device, ALC_DEVICE_SPECIFIER));
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, false));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openLoopback(int sampleRate) {
  if (std::string why; !openSoundLibrary(why)) {
    logError("sound: {}, so it cannot mix into memory", why);
    return nullptr;
  }
  quietSoundLibraries();
  auto openLoopbackDevice =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(sound().alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = openLoopbackDevice != nullptr ? openLoopbackDevice(nullptr) : nullptr;
  if (device == nullptr) {
    logError("sound: the sound library cannot mix into memory");
    return nullptr;
  }
  // Plain stereo panning, the same on every machine: no head-related filtering.
  const std::array<ALCint, 9> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         sampleRate,
                                         ALC_HRTF_SOFT,
                                         ALC_FALSE,
                                         0};
  // The format asked for here, stereo floats, has to match the span that render() fills.
  ALCcontext* context = makeContext(device, attributes.data());
  if (context == nullptr) {
    sound().alcCloseDevice(device);
    logError("sound: the in-memory sound device would not start");
    return nullptr;
  }
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, true));
}

// The order matters: a buffer still attached to a source can't be deleted, and a device can't be
// closed while it has a context.
OpenAlOutput::~OpenAlOutput() {
  for (const auto& [id, source] : sources_) sound().alDeleteSources(1, &source);
  for (const auto& [name, clip] : clips_) sound().alDeleteBuffers(1, &clip.first);
  sound().alcMakeContextCurrent(nullptr);
  sound().alcDestroyContext(context_);
  sound().alcCloseDevice(device_);
}

// Synthesizes a clip the first time it is named and keeps its buffer and length in clips_ until
// the destructor, so later voices reuse it.
unsigned OpenAlOutput::buffer(std::string_view name) const {
  if (auto found = clips_.find(name); found != clips_.end()) return found->second.first;
  const std::vector<float> samples = synthesizeClip(name, kSampleRate);
  std::vector<std::int16_t> pcm(samples.size());
  // Clamped first because a sample of 1.5 would scale to about 49150, past the 16-bit limit of
  // 32767.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float s) { return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
  ALuint buffer = 0;
  sound().alGenBuffers(1, &buffer);
  sound().alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                       kSampleRate);
  const float seconds = static_cast<float>(samples.size()) / static_cast<float>(kSampleRate);
  clips_.emplace(std::string(name), std::pair{buffer, seconds});
  return buffer;
}

float OpenAlOutput::clipLength(std::string_view name) const {
  // Called for its side effect: it puts the clip in clips_, so the find below can't come back
  // empty.
  buffer(name);
  return clips_.find(name)->second.second;
}

void OpenAlOutput::start(const VoiceStart& voice) {
  const ALuint clip = buffer(voice.clip);
  // Clears an older error, so the check below sees only what alGenSources did.
  sound().alGetError();
  ALuint source = 0;
  sound().alGenSources(1, &source);
  if (sound().alGetError() != AL_NO_ERROR) {
    // The library mixes a few hundred voices at once; past that a sound is skipped.
    if (!std::exchange(sourcesRanOut_, true)) logWarning("sound: too many sounds at once; some are skipped");
    // Nothing is filed under this id, so later calls for the voice do nothing.
    return;
  }
  sound().alSourcei(source, AL_BUFFER, static_cast<ALint>(clip));
  sound().alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  sound().alSourcef(source, AL_GAIN, voice.volume);
  // A flat voice is set relative to the listener at offset zero, so it stays centred when the
  // listener moves or turns.
  sound().alSourcei(source, AL_SOURCE_RELATIVE, voice.spatial ? AL_FALSE : AL_TRUE);
  const glm::vec3 at = voice.spatial ? toLibraryAxes(voice.position) : glm::vec3(0.0f);
  sound().alSource3f(source, AL_POSITION, at.x, at.y, at.z);
  // Left unplayed, the source stays in AL_INITIAL, which setPaused() looks for on resuming.
  if (!paused_) sound().alSourcePlay(source);
  sources_[voice.id] = source;
}

void OpenAlOutput::stop(VoiceId id) {
  auto found = sources_.find(id);
  if (found == sources_.end()) return;
  sound().alSourceStop(found->second);
  sound().alDeleteSources(1, &found->second);
  sources_.erase(found);
}

void OpenAlOutput::setVolume(VoiceId id, float volume) {
  if (auto found = sources_.find(id); found != sources_.end()) sound().alSourcef(found->second, AL_GAIN, volume);
}

void OpenAlOutput::place(VoiceId id, glm::vec3 position) {
  auto found = sources_.find(id);
  if (found == sources_.end()) return;
  const glm::vec3 at = toLibraryAxes(position);
  sound().alSource3f(found->second, AL_POSITION, at.x, at.y, at.z);
}

void OpenAlOutput::setListener(const ListenerPose& pose) {
  const glm::vec3 at = toLibraryAxes(pose.position);
  const glm::vec3 ahead = toLibraryAxes(pose.forward);
  const glm::vec3 up = toLibraryAxes(pose.up);
  // OpenAL wants ahead first, then up. The default pose's forward of (0, 0, 1) arrives here as (0,
  // 0, -1).
  const std::array<ALfloat, 6> orientation{ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
  sound().alListener3f(AL_POSITION, at.x, at.y, at.z);
  sound().alListenerfv(AL_ORIENTATION, orientation.data());
}

void OpenAlOutput::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (const auto& [id, source] : sources_) {
    ALint state = AL_STOPPED;
    sound().alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A one-shot that already ended is AL_STOPPED and matches neither test, so resuming doesn't
    // replay it.
    if (paused && state == AL_PLAYING) sound().alSourcePause(source);
    // Voices started under the pause wait for it to end.
    if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) sound().alSourcePlay(source);
  }
}

void OpenAlOutput::setGain(float gain) { sound().alListenerf(AL_GAIN, gain); }

void OpenAlOutput::render(std::span<float> stereo) {
  if (!loopback_) return;
  static const auto renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(sound().alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  // The library counts frames, not floats: a span of 1024 floats is 512 frames.
  renderSamples(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace engine
