#pragma once
// Demo: counts down from `seconds` of game time, shows the whole seconds left on its text
// element and in the log, and asks the game to quit when the time is up.

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace app {

class DemoCountdown : public engine::Component {
 public:
  float seconds = 5.0f;
  float secondsLeft = 0.0f;
  bool quitWhenDone = true;
  engine::Handle<engine::Text> display;  ///< may be empty: the log still tells

  void onStart() override;
  void onFrame() override;
  /// Gives the countdown `more` seconds.
  void addSeconds(float more) { secondsLeft += more; }

 private:
  void show(int wholeSeconds);
  int shown_ = -1;
  bool done_ = false;
};

}  // namespace app
