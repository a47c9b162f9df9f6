/*
 * Keeps one list of tweens for the scene and moves them all forward each frame. Starting a tween
 * reads its settings and replaces any tween of the same kind on the same object. Each frame,
 * advance first uses up the delay, then captures the start and end values once, and from then on
 * writes a blend of the two through the channel for its kind. A tween leaves the list when it
 * lands, when it is stopped or replaced, or when its object is gone.
 */
#include "engine/motion/tweens.h"

#include "engine/core/type_registry.h"
#include "engine/motion/screen_fade.h"

#include <algorithm>

namespace engine {
namespace {

// What each kind of tween reads and writes: three numbers, so every kind shares one loop.
struct Channel {
  glm::vec3 (*read)(SceneObject& object, bool local);
  void (*write)(SceneObject& object, bool local, glm::vec3 value);
};

glm::vec3 readPosition(SceneObject& o, bool local) {
  return local ? o.transform().localPosition() : o.transform().position();
}
void writePosition(SceneObject& o, bool local, glm::vec3 value) {
  local ? o.transform().setLocalPosition(value) : o.transform().setPosition(value);
}
glm::vec3 readRotation(SceneObject& o, bool local) {
  return local ? o.transform().localEulerDegrees() : o.transform().eulerDegrees();
}
void writeRotation(SceneObject& o, bool local, glm::vec3 value) {
  local ? o.transform().setLocalEulerDegrees(value) : o.transform().setEulerDegrees(value);
}
// Opacity travels in x, with y and z unused. An object without a ScreenFade reads as 0, and
// writeFade then does nothing.
glm::vec3 readFade(SceneObject& o, bool) {
  ScreenFade* fade = o.getComponent<ScreenFade>();
  return glm::vec3(fade ? fade->opacity : 0.0f, 0.0f, 0.0f);
}
void writeFade(SceneObject& o, bool, glm::vec3 value) {
  if (ScreenFade* fade = o.getComponent<ScreenFade>()) fade->setOpacity(value.x);
}

// Looked up by the enum's value, so a new TweenKind needs its row at the matching place.
constexpr Channel kChannels[] = {
    {readPosition, writePosition},  // TweenKind::Position
    {readRotation, writeRotation},  // TweenKind::Rotation
    {readFade, writeFade},          // TweenKind::Fade
};

const Channel& channelOf(TweenKind kind) { return kChannels[static_cast<int>(kind)]; }

}  // namespace

void Tweens::tweenPosition(SceneObject& object, const TweenArgs& args) { start(object, TweenKind::Position, args); }

void Tweens::tweenRotation(SceneObject& object, const TweenArgs& args) { start(object, TweenKind::Rotation, args); }

void Tweens::tweenFade(const TweenArgs& args) { start(screenFade().object(), TweenKind::Fade, args); }

ScreenFade& Tweens::screenFade() {
  if (ScreenFade* existing = scene_.findComponent<ScreenFade>()) return *existing;
  return scene_.createObject("ScreenFade").addComponent<ScreenFade>();
}

void Tweens::start(SceneObject& object, TweenKind kind, const TweenArgs& args) {
  Tween tween{kind, ObjectHandle(&object), readTweenSettings(args, kind, object.path())};
  // Must come before the push, or the new tween would match and be erased too. It keeps at most
  // one tween per kind and object, which isTweening and the blend rely on: two would overwrite
  // each other every frame.
  std::erase_if(tweens_, [&](const Tween& t) { return t.kind == kind && t.object.get() == &object; });
  tweens_.push_back(std::move(tween));
}

void Tweens::stop(const SceneObject& object) {
  // Nothing is written to the object, so it stays at the last blended value rather than jumping to
  // a target.
  std::erase_if(tweens_, [&](const Tween& t) { return t.object.get() == &object; });
}

bool Tweens::isTweening(const SceneObject& object, TweenKind kind) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.kind == kind && t.object.get() == &object; });
}

void Tweens::animate(float frameSeconds) {
  // The predicate does the work as well as the test. Nothing reached from advance may start or
  // stop a tween, since that would change the vector while it is being walked.
  std::erase_if(tweens_, [&](Tween& t) { return !advance(t, frameSeconds); });
}

bool Tweens::advance(Tween& tween, float frameSeconds) {
  SceneObject* object = tween.object.get();
  if (object == nullptr || object->isRemoved()) return false;
  // No time is used up here, so the delay is held as well as the motion.
  if (frameSeconds <= 0.0f || !object->activeInHierarchy()) return true;

  float seconds = frameSeconds;
  if (!tween.begun) {
    TweenSettings& s = tween.settings;
    // What the delay leaves of the frame goes into the motion. With a delay of 0.75 and frames of
    // 0.5, the first frame leaves 0.25 to wait; the second spends 0.25 on that and moves for the
    // other 0.25.
    float waited = std::min(s.delaySeconds, seconds);
    s.delaySeconds -= waited;
    seconds -= waited;
    if (s.delaySeconds > 0.0f) return true;
    // The start is read only now: whatever moved the object during the delay is kept.
    const Channel& channel = channelOf(tween.kind);
    tween.from = channel.read(*object, s.local);
    // Axes without a target end where they began. They are still written every frame, so anything
    // else that moves them while the tween runs is overwritten.
    tween.to = tween.from;
    for (int axis = 0; axis < 3; ++axis) {
      if (s.axes[axis]) tween.to[axis] = *s.axes[axis];
    }
    if (tween.kind == TweenKind::Fade) tween.to.x = s.amount;
    tween.begun = true;
  }

  tween.elapsed += seconds;
  const TweenSettings& s = tween.settings;
  // A duration of 0 counts as complete, which also avoids dividing by zero.
  float share = s.seconds > 0.0f ? tween.elapsed / s.seconds : 1.0f;
  const Channel& channel = channelOf(tween.kind);
  if (share >= 1.0f) {
    channel.write(*object, s.local, tween.to);  // exactly on the target, whatever the curve
    return false;
  }
  // The blend is not clamped: a curve that returns more than 1 carries the value past the target
  // for that frame.
  channel.write(*object, s.local, glm::mix(tween.from, tween.to, s.ease(share)));
  return true;
}

}  // namespace engine
