#pragma once
// The mixer's voices heard through OpenAL Soft: it mixes on its own thread, places each
// spatial voice round the listener (left, right, ahead, behind) and feeds the sound card.
// Distance fades come from the mixer already (sound_falloff.h), so the library's own
// distance model is off. Clips are synthesized on first use (synth_sounds.h).
//
// A loopback output mixes into memory instead of a sound card, so tests hear exactly what a
// player would, on machines with no sound card.

#include "engine/audio/audio_output.h"

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <string>

namespace engine {

class OpenAlOutput : public AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;

  /// Opens the default sound device; null when there is none, after saying once that the
  /// game plays silent (the libraries' own lines go to game.log only).
  static std::unique_ptr<OpenAlOutput> openDevice();
  /// Opens a device that mixes into memory, in stereo; null (logged) if the library has none.
  static std::unique_ptr<OpenAlOutput> openLoopback(int sampleRate = kSampleRate);
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  void start(const VoiceStart& voice) override;
  void stop(VoiceId id) override;
  void setVolume(VoiceId id, float volume) override;
  void place(VoiceId id, glm::vec3 position) override;
  void setListener(const ListenerPose& pose) override;
  void setPaused(bool paused) override;
  void setGain(float gain) override;
  float clipLength(std::string_view clip) const override;

  /// Loopback outputs only: mixes the next `stereo.size() / 2` frames into `stereo`,
  /// interleaved left, right.
  void render(std::span<float> stereo);

 private:
  OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback);
  unsigned buffer(std::string_view clip) const;

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  bool paused_ = false;
  bool sourcesRanOut_ = false;  // said once
  std::map<VoiceId, unsigned> sources_;
  mutable std::map<std::string, std::pair<unsigned, float>, std::less<>> clips_;  // buffer, seconds
};

}  // namespace engine
