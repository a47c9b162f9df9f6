/*
 * Turns moments of play into events for the engine's analytics service. Level moments pass through
 * levelEvent, which sends two events for one moment, and rewarded-ad outcomes through adEvent. The
 * service is looked up anew for each event and nothing is stored here, so a call made while no
 * runtime exists is dropped without an error.
 */
#include "game/services/analytics.h"

#include "engine/analytics/analytics_service.h"
#include "engine/core/runtime.h"
#include "game/state/game_constants.h"

#include <fmt/format.h>

namespace {

constexpr int kCityMode = 1;

engine::AnalyticsService* service() {
  engine::Runtime* runtime = engine::Runtime::tryCurrent();
  return runtime != nullptr ? &runtime->service<engine::AnalyticsService>() : nullptr;
}

// The "Mode" ending matters: analyticsReport accepts a design event only with it and cuts it off
// to get the mode's name, so "CityMode:" is counted under City.
std::string modeCategory(const char* moment) {
  return std::string(GameConstants::activeMode == kCityMode ? "CityMode:" : "JungleMode:") + moment;
}

// The progression event first, the design event second.
void levelEvent(const char* status, const char* moment, int levelNo) {
  if (engine::AnalyticsService* analytics = service()) analytics->progression(status, moment, "Level", levelNo);
  Analytics::LogEvent(modeCategory(moment), "levelNumber", static_cast<float>(levelNo));
}

void adEvent(const char* action, const std::string& scene, int value) {
  if (engine::AnalyticsService* analytics = service()) {
    analytics->ad(action, "rewarded-video", scene, std::to_string(value));
  }
}

}  // namespace

void Analytics::initialize(bool /*val: changes nothing*/) {
  if (engine::AnalyticsService* analytics = service()) analytics->initialize();
}

std::string Analytics::designEventId(const std::string& eventCategory, const std::string& eventName, float value) {
  // A whole float prints without a decimal point, so 3.0f gives "3". The report needs this,
  // because it reads the last part as an integer and skips the event if anything follows the
  // digits.
  return fmt::format("{}:{}:{}", eventCategory, eventName, value);
}

void Analytics::LogEvent(const std::string& eventCategory, const std::string& eventName, float value) {
  if (engine::AnalyticsService* analytics = service())
    analytics->design(designEventId(eventCategory, eventName, value));
}

void Analytics::LogLevelStart(int levelNo) { levelEvent("start", "LevelStart", levelNo); }
void Analytics::LogLevelComplete(int levelNo) { levelEvent("complete", "LevelComplete", levelNo); }
void Analytics::LogLevelFail(int levelNo) { levelEvent("fail", "LevelFail", levelNo); }

void Analytics::rewardedVideoFailed(const std::string& scene, int value) { adEvent("failed-to-show", scene, value); }
void Analytics::rewardGivenToUser(const std::string& scene, int value) { adEvent("reward-received", scene, value); }

void Analytics::GameOver() {
  if (engine::AnalyticsService* analytics = service()) analytics->endOfPlay();
}
