#pragma once
// A sound on a scene object: a click, a roar, the background music. It plays at its
// object's world position when asked, or when it starts if `playOnStart` is set, and stops
// when switched off. Playing again restarts the clip.
//
// A source is flat by default: music and the clicks of buttons sound the same wherever the
// listener is. Sounds of the world (animals, buildings, vehicles) set `spatial`: they come
// from their object's side, are at full volume within `minDistance` metres, fade by
// `rolloff` and are silent from `maxDistance` on (sound_falloff.h).

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_falloff.h"
#include "engine/core/component.h"

#include <string>

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;  ///< 0..1; a change reaches a playing voice at the frame's end
  bool loop = false;
  bool playOnStart = false;
  bool spatial = false;
  float minDistance = SoundSpace{}.minDistance;
  float maxDistance = SoundSpace{}.maxDistance;
  Rolloff rolloff = SoundSpace{}.rolloff;

  SoundSpace soundSpace() const { return {spatial, minDistance, maxDistance, rolloff}; }

  /// Starts the clip from its beginning (stopping this source's voice first).
  void play();
  void stop();
  /// True while this source's voice plays: looping, or a one-shot within its length.
  bool isPlaying() const;
  void setVolume(float value);

  void onStart() override;
  void onDisabled() override;

 private:
  VoiceId voice_ = 0;
};

}  // namespace engine
