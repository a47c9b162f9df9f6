/*
 * Turns a tween's named arguments into a TweenSettings. Each argument is looked up in a table that
 * says which kinds of tween take the key and which function reads it. The reader either stores the
 * value or hands back the problem as text, which becomes a warning. Since a reader writes nothing
 * when it fails, the settings start out as the defaults and bad input needs no undoing.
 */
#include "engine/motion/tween_settings.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

// One bit per kind, so a key can list its tweens in a single mask: Position is 1, Rotation 2 and
// Fade 4, which makes kMoves 3 and kAll 7.
constexpr unsigned bit(TweenKind kind) { return 1u << static_cast<unsigned>(kind); }
constexpr unsigned kMoves = bit(TweenKind::Position) | bit(TweenKind::Rotation);
constexpr unsigned kAll = kMoves | bit(TweenKind::Fade);

// Each reader stores the value and returns what was wrong with it (empty when nothing).
using KeyReader = std::string (*)(TweenSettings&, const TweenValue&);

// Leaves `out` untouched on failure; readers that pass a settings field straight in rely on this
// to keep its default.
std::string needNumber(const TweenValue& value, float& out) {
  if (!value.number()) return fmt::format("expects a number, got a {}", value.kindName());
  out = *value.number();
  return {};
}

// Goes through a local because the axis is an optional: it must stay empty on a bad value, as an
// empty axis is what tells the tween to hold it.
template <int Axis>
std::string readAxis(TweenSettings& s, const TweenValue& value) {
  float target = 0.0f;
  std::string problem = needNumber(value, target);
  if (problem.empty()) s.axes[Axis] = target;
  return problem;
}

std::string readAmount(TweenSettings& s, const TweenValue& value) { return needNumber(value, s.amount); }
std::string readTime(TweenSettings& s, const TweenValue& value) { return needNumber(value, s.seconds); }
std::string readDelay(TweenSettings& s, const TweenValue& value) { return needNumber(value, s.delaySeconds); }

std::string readLocal(TweenSettings& s, const TweenValue& value) {
  if (!value.flag()) return fmt::format("expects true or false, got a {}", value.kindName());
  s.local = *value.flag();
  return {};
}

std::string readEase(TweenSettings& s, const TweenValue& value) {
  if (!value.text()) return fmt::format("expects a name, got a {}", value.kindName());
  EaseCurve curve = findEaseCurve(*value.text());
  // The lookup result is checked before it is stored, so `ease` is not replaced by null and can be
  // called without a test.
  if (curve == nullptr) return fmt::format("has no ease type \"{}\" (known: {})", *value.text(), easeCurveNames());
  s.ease = curve;
  return {};
}

struct KeyRule {
  std::string_view key;
  unsigned kinds;
  KeyReader read;
};

constexpr KeyRule kKeys[] = {
    {"x", kMoves, readAxis<0>},     {"y", kMoves, readAxis<1>},
    {"z", kMoves, readAxis<2>},     {"amount", bit(TweenKind::Fade), readAmount},
    {"time", kAll, readTime},       {"delay", kAll, readDelay},
    {"islocal", kMoves, readLocal}, {"easetype", kAll, readEase},
};

// Both the name and the kind must match. "amount" for a position tween finds its name, but 4 & 1
// is 0, so the result is null, just as for an unknown key.
const KeyRule* findRule(std::string_view key, TweenKind kind) {
  for (const auto& rule : kKeys) {
    if (rule.key == key && (rule.kinds & bit(kind))) return &rule;
  }
  return nullptr;
}

}  // namespace

std::string_view tweenKindName(TweenKind kind) {
  // Indexed by the enum's value: the order must follow TweenKind.
  constexpr std::string_view kNames[] = {"position", "rotation", "fade"};
  return kNames[static_cast<int>(kind)];
}

TweenSettings readTweenSettings(const TweenArgs& args, TweenKind kind, std::string_view owner) {
  TweenSettings settings;
  for (const auto& [key, value] : args) {
    const KeyRule* rule = findRule(key, kind);
    if (rule == nullptr) {
      logWarning("{} tween on {}: key \"{}\" is not used by this tween; ignored", tweenKindName(kind), owner, key);
      continue;
    }
    std::string problem = rule->read(settings, value);
    if (!problem.empty()) {
      logWarning("{} tween on {}: \"{}\" {}; using the default", tweenKindName(kind), owner, key, problem);
    }
  }
  // Negative times count as zero: no wait, or a jump to the target on the first frame that
  // advances the tween.
  settings.seconds = std::max(settings.seconds, 0.0f);
  settings.delaySeconds = std::max(settings.delaySeconds, 0.0f);
  return settings;
}

}  // namespace engine
