/*
 * Keeps the clock of one named clip at a time: play() selects a clip and rewinds it, and animate()
 * moves the time on until the clip ends or wraps. The clip is remembered by name, not by pointer,
 * and looked up again on each step. Nothing here poses an object.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <cmath>

namespace engine {

RAMPAGE_COMPONENT(ClipPlayer) {
  d.field("clips", &ClipPlayer::clips);
  d.field("defaultClip", &ClipPlayer::defaultClip);
  d.field("playOnStart", &ClipPlayer::playOnStart);
  d.field("speed", &ClipPlayer::speed);
  d.operation("play", &ClipPlayer::play);
  d.operation("playDefault", &ClipPlayer::playDefault);
  d.operation("stop", &ClipPlayer::stop);
}

const AnimationClip* ClipPlayer::findClip(std::string_view name) const {
  for (const auto& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

// An unknown name changes nothing, so a clip that was already playing carries on.
bool ClipPlayer::play(const std::string& clip) {
  if (findClip(clip) == nullptr) {
    logError("ClipPlayer on {} has no clip \"{}\"", object().path(), clip);
    return false;
  }
  current_ = clip;
  time_ = 0.0f;
  playing_ = true;
  return true;
}

bool ClipPlayer::playDefault() {
  if (!defaultClip.empty()) return play(defaultClip);
  if (clips.empty()) {
    logError("ClipPlayer on {} has no clips", object().path());
    return false;
  }
  return play(clips.front().name);
}

void ClipPlayer::animate(float frameSeconds) {
  // A playing clip that has since been removed or renamed is no longer found, which ends playback.
  const AnimationClip* clip = playing_ ? findClip(current_) : nullptr;
  if (clip == nullptr) {
    playing_ = false;
    return;
  }
  time_ += frameSeconds * speed;
  // With a length of 2, a time of 2.2 wraps to 0.2 when looping; otherwise it is held at 2 and
  // playback stops.
  if (clip->loop) {
    time_ = std::fmod(time_, clip->length);
  } else if (time_ >= clip->length) {
    time_ = clip->length;
    playing_ = false;
  }
}

void ClipPlayer::onEnabled() { scene().system<AnimationSystem>().track(*this); }

void ClipPlayer::onStart() {
  if (playOnStart) playDefault();
}

}  // namespace engine
