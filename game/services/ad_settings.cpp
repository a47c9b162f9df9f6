/*
 * Gathers the SDK key and the ad unit ids into one AdSettings value, testing the form of all but
 * one as they are read. A value that fails its test is returned all the same: the only effect is a
 * warning that names the key. The medium rectangle's unit is read untested, because empty is its
 * normal state.
 */
#include "game/services/ad_settings.h"

#include "engine/app_services/settings.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kAdUnitLength = 16;

std::string checked(const engine::Settings& settings, const char* key, bool (*isForm)(const std::string&),
                    const char* form, const std::string& fallback = {}) {
  std::string value = settings.getString(key, fallback);
  if (!isForm(value)) engine::logWarning("setting \"{}\" should be {}; ads may not load", key, form);
  return value;
}

}  // namespace

bool isSdkKeyForm(const std::string& key) {
  // The lambda takes unsigned char because std::isalnum is undefined for negative values, which a
  // plain char can hold.
  return key.size() == kSdkKeyLength &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
}

bool isAdUnitForm(const std::string& adUnit) {
  return adUnit.size() == kAdUnitLength && std::all_of(adUnit.begin(), adUnit.end(), [](unsigned char c) {
           return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
         });
}

AdSettings readAdSettings(const engine::Settings& settings) {
  const char* unitForm = "16 lower-case hexadecimal digits";
  AdSettings ads;
  ads.sdkKey = checked(settings, "ads.sdkKey", isSdkKeyForm, "86 letters, digits and hyphens");
  ads.bannerAdUnitId = checked(settings, "ads.bannerAdUnitId", isAdUnitForm, unitForm);
  ads.interstitialAdUnitId = checked(settings, "ads.interstitialAdUnitId", isAdUnitForm, unitForm);
  ads.rewardedAdUnitId = checked(settings, "ads.rewardedAdUnitId", isAdUnitForm, unitForm);
  // The rewarded unit must be read before this line, as it is the fallback; a malformed one used
  // here is warned about twice, once under each key.
  ads.rewardedInterstitialAdUnitId =
      checked(settings, "ads.rewardedInterstitialAdUnitId", isAdUnitForm, unitForm, ads.rewardedAdUnitId);
  ads.mrecAdUnitId = settings.getString("ads.mrecAdUnitId");
  return ads;
}

}  // namespace game
