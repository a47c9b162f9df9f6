#pragma once
// Game time and real time. Game time advances by frame time x time scale, so a time scale of
// 0 stands every game-time wait, delayed call and per-frame motion still. Real time always
// advances. Headless runs feed a fixed frame time, so the same inputs give the same run.

#include <cstdint>

namespace engine {

class Clock {
 public:
  /// Physics and fixed-step components run at this rate, in seconds of game time.
  static constexpr float kFixedStep = 1.0f / 50.0f;

  /// Starts a frame that took `realSeconds` of wall time.
  void beginFrame(float realSeconds);

  float frameTime() const { return frameTime_; }        ///< game seconds of this frame
  float realFrameTime() const { return realFrameTime_; }///< wall seconds of this frame
  double gameTime() const { return gameTime_; }         ///< game seconds since start
  double realTime() const { return realTime_; }         ///< wall seconds since start
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);
  std::uint64_t frameCount() const { return frameCount_; }

  /// Number of fixed steps due this frame (consumes the accumulated game time).
  int takeFixedSteps();

 private:
  float frameTime_ = 0.0f;
  float realFrameTime_ = 0.0f;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  float timeScale_ = 1.0f;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
};

}  // namespace engine
