#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::beginFrame(float realSeconds) {
  // A stalled frame (a debugger, a slow load) must not explode into hundreds of steps.
  realSeconds = std::clamp(realSeconds, 0.0f, 0.25f);
  realFrameTime_ = realSeconds;
  frameTime_ = realSeconds * timeScale_;
  realTime_ += realSeconds;
  gameTime_ += frameTime_;
  fixedAccumulator_ += frameTime_;
  ++frameCount_;
}

void Clock::setTimeScale(float scale) {
  timeScale_ = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

int Clock::takeFixedSteps() {
  // The small epsilon keeps a 1/60 frame from drifting between 0 and 2 steps on rounding.
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

}  // namespace engine
