#pragma once
// The level's countdown. It takes the time limit of the current mode and level when it
// starts, counts down in game time (frozen while paused), shows minutes and seconds on the
// HUD, and raises GameConstants::isLevelFail once one second or less is left. The gameplay
// manager stops it when the level fails or completes; past zero it stops itself at 0:00.

#include "engine/core/component.h"
#include "engine/ui/text.h"

class Timer : public engine::Component {
 public:
  /// Seconds left.
  float timeLeft = 300.0f;
  /// Freezes the countdown (and the display at its last value).
  bool stop = false;
  /// Whole minutes left, as last computed.
  float minutes = 0.0f;
  /// Seconds within the minute, as last computed (0 to 59).
  float seconds = 0.0f;
  /// The HUD text that shows the time.
  engine::Handle<engine::Text> text;

  /// Restarts the countdown from `from` seconds and shows it at once.
  void startTimer(float from);

  void onStart() override;
  void onFrame() override;

 private:
  void countDown();
};

namespace game {
/// The time limit in seconds of `level` in `mode` (City or Jungle); 300 for levels past 7.
float levelTimeLimit(int mode, int level);
/// The longest countdown a timer takes (100 hours), so that its minutes always fit the text.
inline constexpr float kLongestCountdown = 360000.0f;
}  // namespace game
