/*
 * Tracks the sounding voices and a bounded history of plays, and drives the audio output from
 * them. play() only queues a voice; frameEnd() later copies the owners' current values, drops
 * finished voices, and starts or updates the rest. Distance fading is worked out here per voice,
 * while the master volume and the silence without a listener reach the output as one overall gain.
 * Voices and their history records are linked by voice id.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioMixer::AudioMixer(Runtime& runtime) : runtime_(runtime), output_(std::make_unique<NullAudioOutput>()) {
  clipLengths_.load(runtime.options().contentDir / "audio" / "clip_lengths.json");
}

void AudioMixer::setOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
  // Voices belong to the old output, so they are dropped and not restarted on the new one. The
  // play history stays.
  voices_.clear();
  output_->setPaused(paused_);
  // No real gain is negative, so this forces syncOutput() to send the current gain to the new
  // output.
  sentGain_ = -1.0f;
  syncOutput();
}

void AudioMixer::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  output_->setPaused(paused);
}

void AudioMixer::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  syncOutput();
}

VoiceId AudioMixer::play(const PlayRequest& request) {
  if (request.clip.empty()) {
    logWarning("a sound with no clip was asked to play{}",
               request.owner ? " on " + request.owner->object().path() : std::string());
    return 0;
  }
  VoiceId id = nextId_++;
  float length = output_->clipLength(request.clip);
  // The output's own length comes first; the loaded table of lengths is the fallback when the
  // output reports none.
  if (length <= 0.0f) length = clipLengths_.lengthOf(request.clip);
  const SoundSpace space = request.owner ? request.owner->soundSpace() : request.space;
  voices_.push_back({id, request.clip, length, request.loop, request.volume, Handle<AudioSource>(request.owner),
                     request.position, space});
  // Drops the oldest record at the limit, so a long-running voice can outlive its record and
  // recordOf() may return null.
  if (plays_.size() == kRecordLimit) plays_.pop_front();
  plays_.push_back({request.clip, request.position, request.volume, request.loop, runtime_.clock().gameTime(),
                    request.owner ? request.owner->object().path() : std::string(), space.spatial, 0.0f, false, id});
  return id;
}

void AudioMixer::stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  // Read before the erase, which invalidates the iterator. The output has never heard of a voice
  // that has not started, so it is not told to stop one.
  const bool started = it->started;
  voices_.erase(it);
  if (started) output_->stop(id);
}

bool AudioMixer::isPlaying(VoiceId id) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

AudioMixer::Voice* AudioMixer::findVoice(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).findVoice(id)); }

const AudioMixer::Voice* AudioMixer::findVoice(VoiceId id) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

// The binary search relies on play() giving out rising ids and appending records in that order.
PlayRecord* AudioMixer::recordOf(VoiceId id) {
  // Plays are recorded in the order their ids were given out.
  auto it = std::lower_bound(plays_.begin(), plays_.end(), id,
                             [](const PlayRecord& record, VoiceId wanted) { return record.voice < wanted; });
  return it != plays_.end() && it->voice == id ? &*it : nullptr;
}

// For a voice with a live owner this lasts until the next frameEnd(), when followOwners() copies
// the owner's volume over it.
void AudioMixer::setVolume(VoiceId id, float volume) {
  Voice* voice = findVoice(id);
  if (voice == nullptr || voice->volume == volume) return;
  voice->volume = volume;
  // A voice that has not started needs no message; placeVoices() will start it with the new
  // volume.
  if (!voice->started) return;
  voice->sent = fadedVolume(*voice, listenerPose());
  output_->setVolume(id, voice->sent);
}

float AudioMixer::heardVolume(VoiceId id) const {
  const Voice* voice = findVoice(id);
  return voice != nullptr && isAudible() ? fadedVolume(*voice, listenerPose()) : 0.0f;
}

// The master volume is not included, since the output applies it as gain. A volume of 0.5 with a
// falloff of 0.4 gives 0.2.
float AudioMixer::fadedVolume(const Voice& voice, const ListenerPose& listener) const {
  return voice.volume * falloffGain(voice.space, glm::distance(voice.position, listener.position));
}

// Counts only the records still held, including plays that nobody could hear.
std::size_t AudioMixer::playCount(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& p) { return p.clip == clip; }));
}

float AudioMixer::loudestHeard(std::string_view clip) const {
  float loudest = 0.0f;
  for (const PlayRecord& play : plays_) {
    if (play.clip == clip) loudest = std::max(loudest, play.heard);
  }
  return loudest;
}

void AudioMixer::listenerEnabled(AudioListener& listener) {
  std::erase_if(listeners_, [](const Handle<AudioListener>& h) { return !h || !h->isActiveAndEnabled(); });
  if (!listeners_.empty() && listeners_.front().get() != &listener) {
    logWarning("two audio listeners are enabled ({} and {}); keep one per scene", listeners_.front()->object().path(),
               listener.object().path());
  }
  // Enabling the same listener twice adds it once. A second listener is kept as well, but the
  // first live one in the list sets the pose.
  if (std::none_of(listeners_.begin(), listeners_.end(), [&](const auto& h) { return h.get() == &listener; })) {
    listeners_.emplace_back(&listener);
  }
  syncOutput();
}

void AudioMixer::listenerDisabled(AudioListener& listener) {
  std::erase_if(listeners_, [&](const Handle<AudioListener>& h) { return !h || h.get() == &listener; });
  syncOutput();
}

bool AudioMixer::hasLiveListener() const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [](const Handle<AudioListener>& h) { return h && h->isActiveAndEnabled(); });
}

ListenerPose AudioMixer::listenerPose() const {
  for (const Handle<AudioListener>& listener : listeners_) {
    if (!listener || !listener->isActiveAndEnabled()) continue;
    const Transform& ears = listener->object().transform();
    return {ears.position(), ears.forward(), ears.up()};
  }
  return {};
}

void AudioMixer::syncOutput() {
  float gain = hasLiveListener() ? masterVolume_ : 0.0f;
  // Sends only changes. With no live listener the gain is 0, so a new master volume reaches the
  // output once a listener is back.
  if (gain == sentGain_) return;
  sentGain_ = gain;
  output_->setGain(gain);
}

void AudioMixer::followOwners() {
  // Game code writes a playing source's fields directly (the music at 0.15), and sources
  // move with their objects.
  for (Voice& voice : voices_) {
    if (AudioSource* owner = voice.owner.get()) {
      voice.volume = owner->volume;
      voice.space = owner->soundSpace();
      voice.position = owner->object().transform().position();
    }
  }
}

void AudioMixer::placeVoices() {
  // Taken once, so that all voices in this pass are faded against the same pose.
  const ListenerPose listener = listenerPose();
  output_->setListener(listener);
  const bool audible = isAudible();
  for (Voice& voice : voices_) {
    const float faded = fadedVolume(voice, listener);
    PlayRecord* record = recordOf(voice.id);
    if (!voice.started) {
      // Voices start here, once the frame has put their objects where they belong: a roar
      // asked for as its animal is made is not heard from wherever the animal began.
      voice.started = true;
      voice.sent = faded;
      output_->start({voice.id, voice.clip, faded, voice.loop, voice.position, voice.space.spatial});
      // Replaces the position from the time of the request with the place where the voice really
      // started.
      if (record != nullptr) record->position = voice.position;
    } else {
      if (voice.space.spatial) output_->place(voice.id, voice.position);
      if (faded != voice.sent) {
        voice.sent = faded;
        output_->setVolume(voice.id, faded);
      }
    }
    // A record keeps its loudest moment, so a sound that begins out of earshot is marked audible
    // if it later comes within hearing.
    if (record != nullptr && audible && faded > 0.0f) {
      record->heard = std::max(record->heard, faded);
      record->audible = true;
    }
  }
}

void AudioMixer::endFinishedVoices() {
  // A voice's length counts from the frame after it started, when it began to sound.
  float elapsed = runtime_.clock().realFrameTime();
  // Ids are collected first because stop() erases from voices_, which would break the loop over
  // it.
  std::vector<VoiceId> ended;
  for (Voice& voice : voices_) {
    if (voice.loop || !voice.started) continue;
    voice.remaining -= elapsed;
    if (voice.remaining <= 0.0f) ended.push_back(voice.id);
  }
  for (VoiceId id : ended) stop(id);
}

// The order matters. Owners are copied before voices are placed, so fading uses this frame's
// positions. Finished voices are ended before new ones start, so a new voice is not charged for
// the frame in which it starts. While paused, remaining times stand still, but placing goes on.
void AudioMixer::frameEnd() {
  syncOutput();
  followOwners();
  if (!paused_) endFinishedVoices();
  placeVoices();
}

// Has no owner, so the voice stays at this position and keeps this volume unless setVolume()
// changes it.
void playClipAtPoint(const std::string& clip, glm::vec3 position, float volume) {
  Runtime::current().service<AudioMixer>().play({clip, volume, false, position, nullptr, SoundSpace{.spatial = true}});
}

}  // namespace engine
