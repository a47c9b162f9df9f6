/*
 * Tells the audio mixer when a listener turns on or off; turning off does nothing if the runtime
 * has no mixer.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(AudioListener) {}

void AudioListener::onEnabled() { runtime().service<AudioMixer>().listenerEnabled(*this); }

void AudioListener::onDisabled() {
  if (auto* mixer = runtime().tryService<AudioMixer>()) mixer->listenerDisabled(*this);
}

}  // namespace engine
