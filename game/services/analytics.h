#pragma once
// The game's analytics events: level start, complete and fail (a progression event, then a
// design event "CityMode:LevelStart:levelNumber:3"), and the outcome of the rewarded level
// skip (an ad event). Mode 1 is reported as City, every other mode as Jungle, as the mode
// stands when the event is sent. The events go to the engine's analytics service
// (engine/analytics), which queues them durably and sends them on.

#include <string>

struct Analytics {
  Analytics() = delete;

  /// Starts the analytics service; the argument changes nothing.
  static void initialize(bool val);
  /// A design event "CATEGORY:NAME:VALUE", the value in its shortest form ("3", "2.5").
  static void LogEvent(const std::string& eventCategory, const std::string& eventName, float value);
  static void LogLevelStart(int levelNo);
  static void LogLevelComplete(int levelNo);
  static void LogLevelFail(int levelNo);
  /// `scene` is the game's label of the ad ("rewardedVideo:skipLevel"), `value` the level.
  static void rewardedVideoFailed(const std::string& scene, int value);
  static void rewardGivenToUser(const std::string& scene, int value);
  /// The player's current period of play has ended.
  static void GameOver();

  /// "CityMode:LevelStart:levelNumber:3".
  static std::string designEventId(const std::string& eventCategory, const std::string& eventName, float value);
};
