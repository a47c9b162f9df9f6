#pragma once
// Tweens: an object's position, rotation or the screen fade carried to a target over a time,
// along an easing curve, in game time (they stand still while the time scale is 0).
//
//   auto& tweens = scene().system<engine::Tweens>();
//   tweens.tweenPosition(dialog, {{"y", 0.0f}, {"time", 0.5f}, {"islocal", true}});
//   tweens.tweenFade({{"amount", 1.0f}, {"time", 2.0f}});
//
// The arguments and their defaults are listed in tween_settings.h. Rules:
// - A tween takes its starting value when its delay is over, and lands exactly on its
//   target on its last frame.
// - A new tween of one kind on an object replaces the one of that kind it has (running or
//   still in its delay), which stops where it stands. Tweens of other kinds go on: an
//   object may move and turn at once.
// - Rotation tweens run through Euler angles, so a "z" of 1080 turns three times.
// - A tween holds still while its object is inactive in the hierarchy, and dies with it.

#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/motion/tween_settings.h"

#include <vector>

namespace engine {

class ScreenFade;

class Tweens : public SceneSystem {
 public:
  explicit Tweens(Scene& scene) : scene_(scene) {}

  /// Moves `object` to "x", "y", "z" (world space, or parent space with "islocal").
  void tweenPosition(SceneObject& object, const TweenArgs& args);
  /// Turns `object` to the Euler angles "x", "y", "z" in degrees (world, or local with "islocal").
  void tweenRotation(SceneObject& object, const TweenArgs& args);
  /// Fades the scene's screen fade to the opacity "amount".
  void tweenFade(const TweenArgs& args);

  /// The scene's screen fade; one is made, on a new root object "ScreenFade", when the
  /// scene has none that is active.
  ScreenFade& screenFade();

  /// Ends every tween of `object` where it stands.
  void stop(const SceneObject& object);
  /// The object has a tween of `kind` running or waiting out its delay.
  bool isTweening(const SceneObject& object, TweenKind kind) const;
  /// Tweens running or waiting, over the whole scene.
  std::size_t count() const { return tweens_.size(); }

  void animate(float frameSeconds) override;
  int order() const override { return 20; }  // after animation, which may move the same objects

 private:
  struct Tween {
    TweenKind kind;
    ObjectHandle object;
    TweenSettings settings;
    float elapsed = 0.0f;  // seconds since the delay ended
    bool begun = false;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
  };

  void start(SceneObject& object, TweenKind kind, const TweenArgs& args);
  /// Advances one tween; false once it is over.
  bool advance(Tween& tween, float frameSeconds);

  Scene& scene_;
  std::vector<Tween> tweens_;
};

}  // namespace engine
