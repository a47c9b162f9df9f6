/*
 * Ties a source to at most one voice in the mixer: the id in voice_ links play(), stop(),
 * setVolume() and isPlaying(), with 0 for none. play() asks for the mixer service outright; the
 * others look it up as optional and do without it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(AudioSource) {
  d.field("clip", &AudioSource::clip);
  d.field("volume", &AudioSource::volume);
  d.field("loop", &AudioSource::loop);
  d.field("playOnStart", &AudioSource::playOnStart);
  d.field("spatial", &AudioSource::spatial);
  d.field("minDistance", &AudioSource::minDistance);
  d.field("maxDistance", &AudioSource::maxDistance);
  d.field("rolloff", &AudioSource::rolloff);
  d.operation("play", &AudioSource::play);
  d.operation("stop", &AudioSource::stop);
  d.operation("setVolume", &AudioSource::setVolume);
}

void AudioSource::play() {
  auto& mixer = runtime().service<AudioMixer>();
  mixer.stop(voice_);
  voice_ = mixer.play({clip, volume, loop, object().transform().position(), this, soundSpace()});
}

void AudioSource::stop() {
  if (voice_ == 0) return;
  if (auto* mixer = runtime().tryService<AudioMixer>()) mixer->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  auto* mixer = runtime().tryService<AudioMixer>();
  // A one-shot that ran out leaves its id in voice_, so a nonzero id is not enough and the mixer
  // decides.
  return voice_ != 0 && mixer != nullptr && mixer->isPlaying(voice_);
}

void AudioSource::setVolume(float value) {
  // Kept in the field too, so the next play() starts at it.
  volume = value;
  if (auto* mixer = runtime().tryService<AudioMixer>()) mixer->setVolume(voice_, value);
}

void AudioSource::onStart() {
  if (playOnStart) play();
}

void AudioSource::onDisabled() { stop(); }

}  // namespace engine
