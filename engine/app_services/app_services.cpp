/*
 * Answers the game's requests to the device, with the settings as its source for the starting
 * orientation and for reachability. Names are turned into enum values through two small tables,
 * and a name not in its table falls back to a default with a warning. Opening an address goes
 * through a check, a log line and, outside headless runs, the browser launcher before it is
 * recorded.
 */
#include "engine/app_services/app_services.h"

#include "engine/app_services/settings.h"
#include "engine/app_services/web_address.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, ScreenOrientation>, 5> kOrientations{{
    {"landscapeLeft", ScreenOrientation::LandscapeLeft},
    {"landscapeRight", ScreenOrientation::LandscapeRight},
    {"portrait", ScreenOrientation::Portrait},
    {"portraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
    {"autoRotation", ScreenOrientation::AutoRotation},
}};

constexpr std::array<std::pair<std::string_view, Reachability>, 3> kReachability{{
    {"online", Reachability::ViaLocalNetwork},
    {"carrier", Reachability::ViaCarrierNetwork},
    {"offline", Reachability::NotReachable},
}};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed.
const ScreenOrientation* orientationNamed(std::string_view name) {
  for (const auto& [text, orientation] : kOrientations) {
    if (text == name) return &orientation;
  }
  return nullptr;
}

std::string_view orientationName(ScreenOrientation orientation) {
  for (const auto& [text, named] : kOrientations) {
    if (named == orientation) return text;
  }
  return "unknown";
}

AppServices::AppServices(Runtime& runtime) : runtime_(runtime), settings_(runtime.service<Settings>()) {
  std::string name = settings_.getString("orientation", "landscapeLeft");
  if (const ScreenOrientation* orientation = orientationNamed(name)) {
    orientation_ = *orientation;
  } else {
    logWarning("setting \"orientation\" names no orientation; using landscapeLeft");
  }
}

// The replace handler matters for a refused address: without it, dump() would throw on bytes that
// are not valid UTF-8.
bool AppServices::openUrl(const std::string& address) {
  if (!isOpenableWebAddress(address)) {
    // Quoted and escaped: a refused address may carry line breaks meant to forge log lines.
    std::string shown = nlohmann::json(address).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    logWarning("refused to open {}: only http and https addresses are opened", shown);
    return false;
  }
  logInfo("open address {}", address);
  // A headless run skips the launcher and still records the address; a failed launch returns
  // before the address is recorded.
  if (!runtime_.options().headless && !launcher_.open(address)) return false;
  opened_.push_back(address);
  return true;
}

void AppServices::quit() {
  logInfo("quit requested");
  runtime_.requestQuit();
}

// The setting is read afresh on each call, so a change takes effect at once. The match is exact:
// "Online" is not in the table, so it warns and counts as online.
Reachability AppServices::internetReachability() const {
  std::string value = settings_.getString("internet", "online");
  for (const auto& [text, reachability] : kReachability) {
    if (text == value) return reachability;
  }
  // The flag is mutable so that this const query can warn once instead of on every call.
  if (!reportedBadInternetSetting_) {
    reportedBadInternetSetting_ = true;
    logWarning("setting \"internet\" should be online, carrier or offline; treating it as online");
  }
  return Reachability::ViaLocalNetwork;
}

void AppServices::setOnline(bool online) { settings_.set("internet", online ? "online" : "offline"); }

void AppServices::debugLog(std::string_view text) { logDebug("{}", text); }

}  // namespace engine
