#pragma once
// One analytics event as the queue keeps it and the collector receives it: a JSON object
// with a unique "id" (so that a batch sent twice, after a lost answer, can be told apart
// from new events), the "session" (one per run of the game), the "time" (UTC), the "type"
// and the fields of that type:
//
//   initialize                                  {}
//   progression   start / complete / fail       {"status", "first", "second", "score"}
//   design                                      {"eventId"}
//   ad            failed-to-show / reward-received  {"action", "adType", "sdkName", "placement"}
//   end-of-play                                 {}

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

using AnalyticsJson = nlohmann::json;

/// "initialize", "progression start LevelStart Level 3", "design CityMode:...",
/// "ad failed-to-show rewarded-video rewardedVideo:skipLevel 5", "end-of-play".
std::string describeAnalyticsEvent(const AnalyticsJson& event);

/// 32 random hexadecimal digits, different in every process and call.
std::string newAnalyticsId();

/// The current UTC time as "2026-12-24T05:12:00.123Z".
std::string analyticsTimeNow();

}  // namespace engine
