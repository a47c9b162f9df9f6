#include "game/gameplay/timer.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"
#include "game/state/progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

RAMPAGE_COMPONENT(Timer) {
  d.field("timeLeft", &Timer::timeLeft, {-game::kLongestCountdown, game::kLongestCountdown});
  d.field("stop", &Timer::stop);
  d.field("minutes", &Timer::minutes);
  d.field("seconds", &Timer::seconds);
  d.field("text", &Timer::text);
  d.operation("startTimer", &Timer::startTimer);
}

namespace game {
namespace {

struct TimeLimitRow {
  float city;
  float jungle;
};

// Seconds per level 1-7.
constexpr std::array<TimeLimitRow, 7> kTimeLimits{{
    {90, 210},
    {90, 210},
    {90, 160},
    {120, 140},
    {150, 120},
    {500, 250},
    {420, 260},
}};
constexpr float kLimitPastLastLevel = 300.0f;

}  // namespace

float levelTimeLimit(int mode, int level) {
  if (level < 1 || level > static_cast<int>(kTimeLimits.size())) return kLimitPastLastLevel;
  const TimeLimitRow& row = kTimeLimits[static_cast<std::size_t>(level - 1)];
  return mode == kCityMode ? row.city : row.jungle;
}

}  // namespace game

namespace {
// The level fails with this much time still on the clock, so the player never sees 0:00.
constexpr float kFailAtSecondsLeft = 1.0f;
constexpr float kLastSecondShown = 59.0f;
}  // namespace

void Timer::onStart() {
  int mode = GameConstants::activeMode;
  if (mode != game::kCityMode && mode != game::kJungleMode) return;  // runs from its own 300 s
  startTimer(game::levelTimeLimit(mode, GameConstants::activeLevel));
}

void Timer::onFrame() { countDown(); }

void Timer::startTimer(float from) {
  if (!(std::abs(from) <= game::kLongestCountdown)) {
    engine::throwFault("a countdown runs at most {:g} seconds, got {:g}", game::kLongestCountdown, from);
  }
  stop = false;
  timeLeft = from;
  countDown();
}

void Timer::countDown() {
  if (stop) return;
  timeLeft -= runtime().clock().frameTime();
  minutes = std::floor(timeLeft / 60.0f);
  // Capped so that 59.7 s shows as 0:59, never as 0:60.
  seconds = std::min(std::fmod(timeLeft, 60.0f), kLastSecondShown);
  if (minutes < 0.0f) {
    stop = true;
    minutes = 0.0f;
    seconds = 0.0f;
  }
  // The fail flag comes before the text, so a timer whose text the scene left empty still
  // ends the level on time.
  if (timeLeft <= kFailAtSecondsLeft) GameConstants::isLevelFail = true;
  // std::lround rounds halves away from zero, as the display always has.
  text->text = fmt::format("{}:{:02}", std::lround(minutes), std::lround(seconds));
}
