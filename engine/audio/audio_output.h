#pragma once
// Where sound goes. The mixer (audio_mixer.h) decides what plays and keeps the record; an
// AudioOutput makes it heard. Headless runs keep the null output; the window build installs
// one that plays through the sound device. Every call comes on the main loop.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using VoiceId = std::uint64_t;

/// One sound starting: a clip at a volume, once or looping, at a world position.
struct VoiceStart {
  VoiceId id = 0;
  std::string clip;
  float volume = 1.0f;  ///< 0..1, before the mixer's gain
  bool loop = false;
  glm::vec3 position{0.0f};
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Starts a voice; it plays until stop() or, when not looping, the clip's end.
  virtual void start(const VoiceStart& voice) = 0;
  /// Stops a voice; an id that has already ended is ignored.
  virtual void stop(VoiceId id) = 0;
  virtual void setVolume(VoiceId id, float volume) = 0;
  /// The global audio pause: every voice holds while paused.
  virtual void setPaused(bool paused) = 0;
  /// The gain over every voice: master volume, 0 while the scene has no live listener.
  virtual void setGain(float gain) = 0;
  /// The clip's real length in seconds, when the output knows it; 0 otherwise.
  virtual float clipLength(std::string_view /*clip*/) const { return 0.0f; }
};

/// Plays nothing; the default.
class NullAudioOutput : public AudioOutput {
 public:
  void start(const VoiceStart&) override {}
  void stop(VoiceId) override {}
  void setVolume(VoiceId, float) override {}
  void setPaused(bool) override {}
  void setGain(float) override {}
};

}  // namespace engine
