#pragma once
// The game's sound, process-wide: which voices play, the global audio pause, the master
// volume, and a record of every sound played (clip, position, time, how loud it was heard)
// that tests and scripts read. Voices go to an AudioOutput (audio_output.h); the scene is
// heard only while it has an enabled AudioListener, and not at all while paused.
//
// Spatial voices fade with their distance from the listener (sound_falloff.h). At the end of
// each frame the mixer starts the voices asked for in it, follows each voice's source and
// the listener, and tells the output the new volume and place, so a lion walking away grows
// quieter as it goes. A voice is counted as playing from the moment it is asked for.
//
// One-shot voices end after their clip's length (from the output, else the ClipLengths
// table) in real seconds: sound runs on wall time, so a time scale of 0 does not hold it;
// the global audio pause does. Voices of sources end when their source is switched off.

#include "engine/audio/audio_output.h"
#include "engine/audio/clip_lengths.h"
#include "engine/audio/sound_falloff.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

/// One sound played, as the record keeps it.
struct PlayRecord {
  std::string clip;
  glm::vec3 position{0.0f};
  float volume = 1.0f;
  bool loop = false;
  double gameTime = 0.0;  ///< when it started, game seconds
  std::string source;     ///< path of the source's object; empty for a sound at a point
  bool spatial = false;
  /// The loudest it reached the listener while it played (0..1, before the master volume):
  /// its volume faded by distance, 0 while no listener was live or the audio was paused.
  float heard = 0.0f;
  bool audible = false;  ///< heard above 0 at some moment while it played
  VoiceId voice = 0;
};

/// What to play; `owner` is the source whose volume the voice follows, if any.
struct PlayRequest {
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  glm::vec3 position{0.0f};
  AudioSource* owner = nullptr;
  SoundSpace space;  ///< flat by default; a source's own settings replace it
};

class AudioMixer : public Service {
 public:
  /// The record keeps this many of the latest plays, so long runs stay small.
  static constexpr std::size_t kRecordLimit = 10000;

  explicit AudioMixer(Runtime& runtime);

  /// Replaces the output; voices already playing are not moved over.
  void setOutput(std::unique_ptr<AudioOutput> output);

  // --- global settings ---
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  /// Sets the master volume, clamped to 0..1.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  /// True when a sound played now would be heard: not paused and a listener is live.
  /// Whether a given sound reaches the listener also depends on its distance: heardVolume().
  bool isAudible() const { return !paused_ && hasLiveListener(); }

  // --- voices ---
  /// Starts a voice and records the play; returns its id (never 0). An empty clip name
  /// plays nothing, logs a warning and returns 0.
  VoiceId play(const PlayRequest& request);
  void stop(VoiceId id);
  bool isPlaying(VoiceId id) const;
  void setVolume(VoiceId id, float volume);
  /// How loud a playing voice reaches the listener now (0..1, before the master volume);
  /// 0 for a voice that is not playing or not heard.
  float heardVolume(VoiceId id) const;
  std::size_t playingCount() const { return voices_.size(); }

  // --- the record ---
  const std::deque<PlayRecord>& plays() const { return plays_; }
  /// How many recorded plays were of `clip`.
  std::size_t playCount(std::string_view clip) const;
  /// The loudest any recorded play of `clip` reached the listener; 0 when never heard.
  float loudestHeard(std::string_view clip) const;
  void clearPlays() { plays_.clear(); }

  ClipLengths& clipLengths() { return clipLengths_; }

  // --- listeners, told by AudioListener ---
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);
  bool hasLiveListener() const;
  /// Where the live listener is; the world origin looking along +Z when there is none.
  ListenerPose listenerPose() const;

  void frameEnd() override;

 private:
  struct Voice {
    VoiceId id;
    std::string clip;
    float remaining;  ///< real seconds left; ignored when looping
    bool loop;
    float volume;  ///< the source's own volume
    Handle<AudioSource> owner;
    glm::vec3 position;
    SoundSpace space;
    float sent = 0.0f;     ///< the volume the output has: `volume` faded by distance
    bool started = false;  ///< handed to the output, at the end of the frame it was asked in
  };
  Voice* findVoice(VoiceId id);
  const Voice* findVoice(VoiceId id) const;
  PlayRecord* recordOf(VoiceId id);
  float fadedVolume(const Voice& voice, const ListenerPose& listener) const;
  void syncOutput();
  void followOwners();
  void placeVoices();
  void endFinishedVoices();

  Runtime& runtime_;
  std::unique_ptr<AudioOutput> output_;
  ClipLengths clipLengths_;
  std::vector<Voice> voices_;
  std::deque<PlayRecord> plays_;
  std::vector<Handle<AudioListener>> listeners_;
  VoiceId nextId_ = 1;
  bool paused_ = false;
  float masterVolume_ = 1.0f;
  float sentGain_ = -1.0f;  // what the output was last told; -1 before the first sync
};

/// Plays `clip` once at `position`, not attached to any object, in the running game: a
/// spatial sound that fades as the listener is further away.
void playClipAtPoint(const std::string& clip, glm::vec3 position, float volume = 1.0f);

}  // namespace engine
