#pragma once
// Where sound goes. The mixer (audio_mixer.h) decides what plays and keeps the record; an
// AudioOutput makes it heard. Headless runs keep the null output; the window build installs
// one that plays through the sound device. Every call comes on the main loop.
//
// Volumes the output is given are what reaches the listener: the mixer has already faded
// spatial sounds with distance (sound_falloff.h). What the output adds is direction: it
// places a spatial voice left or right of the listener; a flat one sounds in the middle.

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
  float volume = 1.0f;  ///< 0..1 as heard at the listener, before the mixer's gain
  bool loop = false;
  glm::vec3 position{0.0f};
  bool spatial = false;  ///< placed at `position` round the listener; else flat
};

/// Where the listener stands and which way it looks, in world axes.
struct ListenerPose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Starts a voice; it plays until stop() or, when not looping, the clip's end.
  virtual void start(const VoiceStart& voice) = 0;
  /// Stops a voice; an id that has already ended is ignored.
  virtual void stop(VoiceId id) = 0;
  virtual void setVolume(VoiceId id, float volume) = 0;
  /// Moves a spatial voice to a new world position.
  virtual void place(VoiceId /*id*/, glm::vec3 /*position*/) {}
  /// Where the listener is now; told before the voices of a frame are placed.
  virtual void setListener(const ListenerPose& /*pose*/) {}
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
