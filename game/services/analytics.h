#pragma once
// The game's analytics events: level start, complete and fail, and the outcome of the
// rewarded level skip. Level numbers are 1-based.
//
// For now every event only writes its name and arguments to the log
// ("Analytics.LogLevelStart 3"); the analytics service fills in the bodies.

#include <string>

struct Analytics {
  Analytics() = delete;

  static void LogLevelStart(int levelNo);
  static void LogLevelComplete(int levelNo);
  static void LogLevelFail(int levelNo);
  /// `scene` is the game's label of the ad ("rewardedVideo:skipLevel"), `value` the level.
  static void rewardedVideoFailed(const std::string& scene, int value);
  static void rewardGivenToUser(const std::string& scene, int value);
};
