/*
 * Turns the object by speed times frame time, so the rate does not depend on the frame rate, and
 * sums the signed angles.
 */
#include "app/demo/demo_spinner.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace app {

RAMPAGE_COMPONENT(DemoSpinner) {
  d.field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  d.field("turnedDegrees", &DemoSpinner::turnedDegrees);
  d.operation("setSpeed", &DemoSpinner::setSpeed);
}

void DemoSpinner::onFrame() {
  float seconds = runtime().clock().frameTime();
  float degrees = degreesPerSecond * seconds;
  object().transform().rotateLocal({0.0f, degrees, 0.0f});
  turnedDegrees += degrees;
  sinceReport_ += seconds;
  if (sinceReport_ + 1e-4f >= 1.0f) {
    // Keeps the overshoot: at 1.02 s, 0.02 s counts towards the next report, so reports do not
    // drift.
    sinceReport_ -= 1.0f;
    engine::logInfo("{} has turned {:.0f} degrees", object().name(), turnedDegrees);
  }
}

}  // namespace app
