/*
 * Supplies the generated parts of an analytics event, its id and its time stamp, and renders a
 * finished event as one line of text. The description picks its fields by the event's type; a type
 * without a case of its own is described by its name alone.
 */
#include "engine/analytics/analytics_event.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <random>

namespace engine {
namespace {

// A missing field gives empty text. Strings are taken without their JSON quotes, and other values
// as JSON writes them, so a score of 120 becomes "120".
std::string text(const AnalyticsJson& event, const char* field) {
  auto found = event.find(field);
  if (found == event.end()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

std::string describeAnalyticsEvent(const AnalyticsJson& event) {
  std::string type = text(event, "type");
  if (type == "progression") {
    return fmt::format("progression {} {} {} {}", text(event, "status"), text(event, "first"), text(event, "second"),
                       text(event, "score"));
  }
  if (type == "design") return "design " + text(event, "eventId");
  if (type == "ad") {
    return fmt::format("ad {} {} {} {}", text(event, "action"), text(event, "adType"), text(event, "sdkName"),
                       text(event, "placement"));
  }
  return type;
}

std::string newAnalyticsId() {
  // Not the game's seeded random source: ids must differ between two runs of one script.
  thread_local std::mt19937_64 bits{
      std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  // Each draw is padded to 16 digits, which keeps the length at 32.
  return fmt::format("{:016x}{:016x}", bits(), bits());
}

std::string analyticsTimeNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026-12.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace engine
