#pragma once
// The mixer's voices heard through SDL2's sound device. Clips are synthesized on first use
// (synth_sounds.h). Mixing happens on the main loop: pump() tops the device's queue up to a
// few frames ahead once a frame, so no callback thread shares state with the game.

#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;
  /// Seconds of sound kept queued ahead: enough to ride out a slow frame.
  static constexpr float kQueueAhead = 0.08f;

  /// Opens the default sound device; null (with the reason logged) when there is none.
  static std::unique_ptr<SdlAudioOutput> open();
  ~SdlAudioOutput() override;

  void start(const VoiceStart& voice) override;
  void stop(VoiceId id) override;
  void setVolume(VoiceId id, float volume) override;
  void setPaused(bool paused) override { paused_ = paused; }
  void setGain(float gain) override { gain_ = gain; }
  float clipLength(std::string_view clip) const override;

  /// Mixes and queues sound up to kQueueAhead seconds ahead; once a frame.
  void pump();

 private:
  explicit SdlAudioOutput(SDL_AudioDeviceID device) : device_(device) {}
  const std::vector<float>& clip(std::string_view name) const;

  struct Voice {
    VoiceId id;
    const std::vector<float>* samples;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
  };
  SDL_AudioDeviceID device_;
  std::vector<Voice> voices_;
  mutable std::map<std::string, std::vector<float>, std::less<>> clips_;
  std::vector<float> mix_;
  bool paused_ = false;
  float gain_ = 1.0f;
};

}  // namespace engine::render
