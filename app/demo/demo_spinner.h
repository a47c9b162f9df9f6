#pragma once
// Demo: turns its object about the vertical axis and says, once a second, how far it has
// turned.

#include "engine/core/component.h"

namespace app {

class DemoSpinner : public engine::Component {
 public:
  float degreesPerSecond = 90.0f;
  float turnedDegrees = 0.0f;  ///< in all, since the start

  void onFrame() override;
  /// Sets the speed, in degrees per second of game time.
  void setSpeed(float degrees) { degreesPerSecond = degrees; }

 private:
  float sinceReport_ = 0.0f;
};

}  // namespace app
