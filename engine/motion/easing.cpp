#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float linear(float t) { return t; }

// Falls onto the target and bounces three times, each bounce lower, settling at 1.
float easeOutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

// Shoots past the target and swings about it with a shrinking spring, settling at 1.
float easeOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float kPeriod = 0.3f;
  constexpr float kPhase = kPeriod / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - kPhase) * 2.0f * std::numbers::pi_v<float> / kPeriod) + 1.0f;
}

struct NamedCurve {
  std::string_view name;
  EaseCurve curve;
};

constexpr NamedCurve kCurves[] = {
    {"linear", linear},
    {"easeOutBounce", easeOutBounce},
    {"easeOutElastic", easeOutElastic},
};

}  // namespace

EaseCurve findEaseCurve(std::string_view name) {
  for (const auto& entry : kCurves) {
    if (entry.name == name) return entry.curve;
  }
  return nullptr;
}

EaseCurve defaultEaseCurve() { return linear; }

std::string easeCurveNames() {
  std::string names;
  for (const auto& entry : kCurves) {
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

}  // namespace engine
