/*
 * Counts level moments and skip ads in one pass over the events, then prints a table for each
 * mode. The pass depends on order: a level start is remembered by session, and a later skip in
 * that session takes its mode from it. Events that cannot be read as one of these are passed over.
 * The counts sit in std::map, so modes print in alphabetical order and levels in rising order.
 */
#include "game/services/analytics_report.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <set>

namespace game {
namespace {

struct LevelCounts {
  int starts = 0;
  int completes = 0;
  int fails = 0;
  int skipRequests = 0;
  int skipsGranted = 0;
  int stoppedHere = 0;
};

// Mode name ("City", "Jungle") -> level -> counts.
using Table = std::map<std::string, std::map<int, LevelCounts>>;

struct Moment {
  std::string mode;
  std::string moment;
  int level = 0;
};

// An absent field, or one of another type, reads as empty, so an odd event does not throw. Events
// without a session therefore share the empty one.
std::string text(const nlohmann::json& event, const char* field) {
  auto found = event.find(field);
  return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<int> wholeNumber(std::string_view digits) {
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must fill the whole text: "3.5" stops at the point and gives nothing, as do "" and
  // a number too large for int.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "CityMode:LevelStart:levelNumber:3" -> {City, LevelStart, 3}.
std::optional<Moment> designMoment(const std::string& id) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    std::size_t colon = id.find(':', start);
    // For the last part colon is npos; the length is then larger than what remains, and substr
    // stops at the end.
    parts.push_back(id.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() != 4 || !parts[0].ends_with("Mode") || parts[2] != "levelNumber") return std::nullopt;
  auto level = wholeNumber(parts[3]);
  if (!level) return std::nullopt;
  return Moment{parts[0].substr(0, parts[0].size() - 4), parts[1], *level};
}

std::string percent(int part, int whole) {
  // Adding half of whole rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67.
  return whole == 0 ? std::string("-") : fmt::format("{}%", (part * 100 + whole / 2) / whole);
}

}  // namespace

std::string analyticsReport(const std::vector<nlohmann::json>& events, const std::string& source) {
  if (events.empty()) return fmt::format("No analytics events are queued in {}.\n", source);
  Table table;
  std::map<std::string, Moment> lastStart;  // by session: the level its run started last
  for (const nlohmann::json& event : events) {
    std::string type = text(event, "type");
    std::string session = text(event, "session");
    if (type == "design") {
      auto moment = designMoment(text(event, "eventId"));
      if (!moment) continue;
      LevelCounts& counts = table[moment->mode][moment->level];
      if (moment->moment == "LevelStart") {
        ++counts.starts;
        lastStart[session] = *moment;
      } else if (moment->moment == "LevelComplete") {
        ++counts.completes;
      } else if (moment->moment == "LevelFail") {
        ++counts.fails;
      }
    } else if (type == "ad" && text(event, "sdkName") == "rewardedVideo:skipLevel") {
      auto level = wholeNumber(text(event, "placement"));
      auto started = lastStart.find(session);
      if (!level || started == lastStart.end()) continue;
      LevelCounts& counts = table[started->second.mode][*level];
      // Whatever its action, the event counts as a request, so granted skips are never more than
      // requests.
      ++counts.skipRequests;
      if (text(event, "action") == "reward-received") ++counts.skipsGranted;
    }
  }
  // Done after the pass, when each session holds only its last start. Each run adds one to a
  // single row, so this column sums over all modes to the run count in the heading.
  for (const auto& [session, moment] : lastStart) ++table[moment.mode][moment.level].stoppedHere;

  std::string report = fmt::format("Analytics: {} events queued in {}; {} runs of the game started a level\n",
                                   events.size(), source, lastStart.size());
  for (const auto& [mode, levels] : table) {
    report += fmt::format("\n{} mode\n{:>5} {:>7} {:>10} {:>6} {:>14} {:>14} {:>11} {:>13}\n", mode, "level", "starts",
                          "completes", "fails", "skip requests", "skips granted", "completion", "stopped here");
    for (const auto& [level, c] : levels) {
      report += fmt::format("{:>5} {:>7} {:>10} {:>6} {:>14} {:>14} {:>11} {:>13}\n", level, c.starts, c.completes,
                            c.fails, c.skipRequests, c.skipsGranted, percent(c.completes, c.starts), c.stoppedHere);
    }
  }
  return report;
}

}  // namespace game
