/*
 * Ties each ad format and event to its written name through two fixed tables, and finds the ad
 * service a runtime uses. The first call to adServiceOf installs a LocalAdService if the runtime
 * has none, so a scripted service has to be installed before that.
 */
#include "engine/ads/ad_service.h"

#include "engine/ads/local_ad_service.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Indexed by the enum's value, so the rows must keep AdFormat's order: MediumRectangle is 4 and
// must stay the fifth row.
constexpr std::array<std::pair<std::string_view, AdFormat>, 5> kFormats{{
    {"interstitial", AdFormat::Interstitial},
    {"rewarded", AdFormat::Rewarded},
    {"rewarded-interstitial", AdFormat::RewardedInterstitial},
    {"banner", AdFormat::Banner},
    {"mrec", AdFormat::MediumRectangle},
}};

constexpr std::array<std::string_view, 8> kEventNames = {"loaded",  "load failed", "display failed",  "displayed",
                                                         "clicked", "hidden",      "reward received", "revenue paid"};

}  // namespace

std::string_view adFormatName(AdFormat format) { return kFormats[static_cast<std::size_t>(format)].first; }

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const AdFormat* adFormatNamed(std::string_view name) {
  for (const auto& [text, format] : kFormats) {
    if (text == name) return &format;
  }
  return nullptr;
}

bool coversScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string_view adEventName(AdEvent event) { return kEventNames[static_cast<std::size_t>(event)]; }

AdService& adServiceOf(Runtime& runtime) {
  if (AdService* installed = runtime.tryService<AdService>()) return *installed;
  return runtime.installService<AdService>(std::make_unique<LocalAdService>(runtime));
}

}  // namespace engine
