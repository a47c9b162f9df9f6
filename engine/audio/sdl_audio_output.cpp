/*
 * Mixes voices in software into one mono stream and queues it on an SDL device. start(), stop()
 * and the setters only change the voice list and settings; pump() does the mixing, so a change is
 * heard after the samples already queued. With one channel there is no left or right, and a
 * voice's world position is not used.
 */
#include "engine/audio/sdl_audio_output.h"

#include "engine/audio/synth_sounds.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine::render {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("sound: no audio ({}); the game plays silent", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec got{};
  // The 0 allows no format changes, so SDL converts if it must and pump() can count on mono floats
  // at kSampleRate.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device == 0) {
    logWarning("sound: no sound device ({}); the game plays silent", SDL_GetError());
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() { SDL_CloseAudioDevice(device_); }

const std::vector<float>& SdlAudioOutput::clip(std::string_view name) const {
  if (auto found = clips_.find(name); found != clips_.end()) return found->second;
  // Voices point at these vectors; a std::map doesn't move its elements, so adding clips leaves
  // the pointers valid.
  return clips_[std::string(name)] = synthesizeClip(name, kSampleRate);
}

float SdlAudioOutput::clipLength(std::string_view name) const {
  return static_cast<float>(clip(name).size()) / static_cast<float>(kSampleRate);
}

void SdlAudioOutput::start(const VoiceStart& voice) {
  voices_.push_back({voice.id, &clip(voice.clip), 0, voice.volume, voice.loop});
}

void SdlAudioOutput::stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

void SdlAudioOutput::setVolume(VoiceId id, float volume) {
  for (Voice& voice : voices_) {
    if (voice.id == id) voice.volume = volume;
  }
}

void SdlAudioOutput::pump() {
  const auto queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
  const auto wanted = static_cast<std::size_t>(kQueueAhead * kSampleRate);
  if (queued >= wanted) return;
  // 0.08 seconds is 3528 samples, so with 3000 queued 528 are mixed. Under the pause they stay
  // zero and positions stand still, so voices resume where they held.
  mix_.assign(wanted - queued, 0.0f);
  if (!paused_) {
    for (Voice& voice : voices_) {
      const std::vector<float>& samples = *voice.samples;
      for (float& out : mix_) {
        if (voice.position >= samples.size()) {
          // An empty clip stops here even when looping, since it has no first sample to go back
          // to.
          if (!voice.loop || samples.empty()) break;
          voice.position = 0;
        }
        out += samples[voice.position++] * voice.volume;
      }
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.position >= voice.samples->size(); });
    // A soft limit keeps several loud sounds at once from clipping harshly.
    for (float& out : mix_) out = std::tanh(out * gain_);
  }
  SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}

}  // namespace engine::render
