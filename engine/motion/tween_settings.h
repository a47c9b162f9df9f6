#pragma once
// What a tween reads from its named arguments, with the defaults for keys not given:
//
//   key        tweens            value                                         default
//   "x" "y" "z" position, rotation target per axis (units, or Euler degrees)   axis keeps its value
//   "amount"   fade              target opacity, 0 clear .. 1 covered         0
//   "time"     all               duration, seconds of game time               1
//   "delay"    all               wait before starting, seconds of game time   0
//   "islocal"  position, rotation true: parent space; false: world space      false
//   "easetype" all               "linear", "easeOutBounce", "easeOutElastic"  "linear"
//
// A key that the tween does not read, a value of the wrong kind or an unknown ease type is
// logged as a warning and the default is used.

#include "engine/motion/easing.h"
#include "engine/motion/tween_args.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class TweenKind { Position, Rotation, Fade };

/// "position", "rotation" or "fade", for messages.
std::string_view tweenKindName(TweenKind kind);

struct TweenSettings {
  std::array<std::optional<float>, 3> axes;  ///< "x", "y", "z"
  float amount = 0.0f;
  float seconds = 1.0f;
  float delaySeconds = 0.0f;
  bool local = false;
  EaseCurve ease = defaultEaseCurve();
};

/// Reads `args` for a tween of `kind`; `owner` names the tweened object in warnings.
TweenSettings readTweenSettings(const TweenArgs& args, TweenKind kind, std::string_view owner);

}  // namespace engine
