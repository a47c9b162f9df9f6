/*
 * Lets scripts act on the full-screen ad and read the state of ads and analytics. A command's word
 * or a field's name can be checked without a running game, by checkAds and checkAdsField; runAds
 * and adsField then reach the service through localAds. Bad input ends in badScript, which does
 * not return.
 */
#include "app/service_scripts/service_scripts.h"

#include "app/script/script_error.h"
#include "engine/ads/local_ad_service.h"
#include "engine/analytics/analytics_service.h"

#include <array>
#include <functional>

namespace app {
namespace {

using engine::LocalAdService;

LocalAdService& localAds(ScriptContext& script) {
  LocalAdService* ads = engine::localAdServiceOf(script.runtime);
  if (ads == nullptr) badScript("ads: this game runs on another ad service");
  return *ads;
}

struct AdAction {
  std::string_view word;
  bool (LocalAdService::*act)();
};

// Both checkAds and runAds look words up here; a new row also needs its word in the message of
// checkAds and in the usage text of addServiceCommands.
constexpr std::array<AdAction, 3> kAdActions{{
    {"close", &LocalAdService::close},
    {"reward", &LocalAdService::grantAndClose},
    {"fail-display", &LocalAdService::failDisplay},
}};

const AdAction* adAction(std::string_view word) {
  for (const AdAction& action : kAdActions) {
    if (action.word == word) return &action;
  }
  return nullptr;
}

void checkAds(const ScriptWords& arguments, const ScriptLanguage&) {
  if (adAction(arguments[0].text) == nullptr)
    badScript("ads: say close, reward or fail-display, not \"{}\"", arguments[0].text);
}

// Needs a word that checkAds has accepted, since the result of adAction is dereferenced without a
// test.
void runAds(ScriptContext& script, const ScriptWords& arguments) {
  LocalAdService& ads = localAds(script);
  const AdAction& action = *adAction(arguments[0].text);
  if (!ads.shown()) badScript("ads {}: no full-screen ad is up", action.word);
  // The message reads shown() again, so an action that returns false must leave the ad up.
  if (!(ads.*action.act)())
    badScript("ads {}: the {} on screen has no reward", action.word, engine::adFormatName(ads.shown()->format));
}

// `field` must start with `prefix`: "ready.banner" with "ready." looks up "banner".
engine::AdFormat formatAfter(std::string_view field, std::string_view prefix) {
  const engine::AdFormat* format = engine::adFormatNamed(field.substr(prefix.size()));
  if (format == nullptr) {
    badScript("ads.{}: FORMAT is interstitial, rewarded, rewarded-interstitial, banner or mrec", field);
  }
  return *format;
}

// Accepts the same names as checkAdsField, so a new field has to be added to both.
Json adsField(ScriptContext& script, std::string_view field) {
  LocalAdService& ads = localAds(script);
  if (field == "initialized") return ads.initialized();
  if (field == "showing") return ads.shown() ? std::string(engine::adFormatName(ads.shown()->format)) : "none";
  if (field == "banner") return std::string(engine::adViewStateName(ads.viewState(engine::AdFormat::Banner)));
  if (field.starts_with("ready.")) return ads.anyReady(formatAfter(field, "ready."));
  if (field.starts_with("loads.")) return ads.loadRequests(formatAfter(field, "loads."));
  badScript("no ads.{} (ads.initialized, ads.showing, ads.banner, ads.ready.FORMAT, ads.loads.FORMAT)", field);
}

void checkAdsField(std::string_view field) {
  if (field == "initialized" || field == "showing" || field == "banner") return;
  for (std::string_view prefix : {"ready.", "loads."}) {
    if (field.starts_with(prefix)) {
      formatAfter(field, prefix);
      return;
    }
  }
  badScript("no ads.{} (ads.initialized, ads.showing, ads.banner, ads.ready.FORMAT, ads.loads.FORMAT)", field);
}

// Each event ends with a newline, the last one too; a run with no events gives an empty text, not
// an absent value.
Json analyticsEvents(ScriptContext& script, std::string_view) {
  std::string lines;
  for (const std::string& line : script.runtime.service<engine::AnalyticsService>().eventsThisRun()) {
    lines += line + "\n";
  }
  return lines;
}

}  // namespace

void addServiceCommands(ScriptCommands& commands) {
  commands.add({"ads", "close|reward|fail-display", 1, 1, checkAds, runAds});
}

void addServiceQueries(ScriptQueries& queries) {
  queries.add({"ads", ScriptQuery::Form::Dotted, "ads.FIELD", adsField, checkAdsField});
  queries.add({"analytics", ScriptQuery::Form::Word, "analytics", analyticsEvents});
}

}  // namespace app
