#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer(Runtime& runtime) : runtime_(runtime), output_(std::make_unique<NullAudioOutput>()) {
  clipLengths_.load(runtime.options().contentDir / "audio" / "clip_lengths.json");
}

void AudioMixer::setOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
  voices_.clear();
  output_->setPaused(paused_);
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
  syncOutput();
  VoiceId id = nextId_++;
  float length = output_->clipLength(request.clip);
  if (length <= 0.0f) length = clipLengths_.lengthOf(request.clip);
  voices_.push_back({id, length, request.loop, request.volume, Handle<AudioSource>(request.owner)});
  if (plays_.size() == kRecordLimit) plays_.pop_front();
  plays_.push_back({request.clip, request.position, request.volume, request.loop, runtime_.clock().gameTime(),
                    request.owner ? request.owner->object().path() : std::string(), isAudible()});
  output_->start({id, request.clip, request.volume, request.loop, request.position});
  return id;
}

void AudioMixer::stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  voices_.erase(it);
  output_->stop(id);
}

bool AudioMixer::isPlaying(VoiceId id) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

AudioMixer::Voice* AudioMixer::findVoice(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

void AudioMixer::setVolume(VoiceId id, float volume) {
  Voice* voice = findVoice(id);
  if (voice == nullptr || voice->volume == volume) return;
  voice->volume = volume;
  output_->setVolume(id, volume);
}

std::size_t AudioMixer::playCount(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& p) { return p.clip == clip; }));
}

void AudioMixer::listenerEnabled(AudioListener& listener) {
  std::erase_if(listeners_, [](const Handle<AudioListener>& h) { return !h || !h->isActiveAndEnabled(); });
  if (!listeners_.empty() && listeners_.front().get() != &listener) {
    logWarning("two audio listeners are enabled ({} and {}); keep one per scene", listeners_.front()->object().path(),
               listener.object().path());
  }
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

void AudioMixer::syncOutput() {
  float gain = hasLiveListener() ? masterVolume_ : 0.0f;
  if (gain == sentGain_) return;
  sentGain_ = gain;
  output_->setGain(gain);
}

void AudioMixer::followOwners() {
  // Game code writes a playing source's volume field directly (the music at 0.15).
  for (Voice& voice : voices_) {
    if (AudioSource* owner = voice.owner.get(); owner != nullptr && owner->volume != voice.volume) {
      voice.volume = owner->volume;
      output_->setVolume(voice.id, voice.volume);
    }
  }
}

void AudioMixer::frameEnd() {
  syncOutput();
  followOwners();
  if (paused_) return;
  float elapsed = runtime_.clock().realFrameTime();
  std::vector<VoiceId> ended;
  for (Voice& voice : voices_) {
    if (voice.loop) continue;
    voice.remaining -= elapsed;
    if (voice.remaining <= 0.0f) ended.push_back(voice.id);
  }
  for (VoiceId id : ended) stop(id);
}

void playClipAtPoint(const std::string& clip, glm::vec3 position, float volume) {
  Runtime::current().service<AudioMixer>().play({clip, volume, false, position, nullptr});
}

}  // namespace engine
