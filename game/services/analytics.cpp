#include "game/services/analytics.h"

#include "engine/core/log.h"

void Analytics::LogLevelStart(int levelNo) { engine::logInfo("Analytics.LogLevelStart {}", levelNo); }
void Analytics::LogLevelComplete(int levelNo) { engine::logInfo("Analytics.LogLevelComplete {}", levelNo); }
void Analytics::LogLevelFail(int levelNo) { engine::logInfo("Analytics.LogLevelFail {}", levelNo); }

void Analytics::rewardedVideoFailed(const std::string& scene, int value) {
  engine::logInfo("Analytics.rewardedVideoFailed {} {}", scene, value);
}

void Analytics::rewardGivenToUser(const std::string& scene, int value) {
  engine::logInfo("Analytics.rewardGivenToUser {} {}", scene, value);
}
