#pragma once
// The publisher's ad settings: the SDK key and the ad unit of each format. They are
// settings (content/settings.json, RAMPAGE_SETTING_..., --set), secrets all: never logged,
// shown or dumped.
//
//   ads.sdkKey                         86 letters, digits and hyphens
//   ads.bannerAdUnitId                 16 lower-case hexadecimal digits, as are the next three
//   ads.interstitialAdUnitId
//   ads.rewardedAdUnitId
//   ads.rewardedInterstitialAdUnitId   the rewarded unit when not set: both formats ask for it
//   ads.mrecAdUnitId                   empty: the medium rectangle is never shown by the game

#include <string>

namespace engine {
class Settings;
}

namespace game {

struct AdSettings {
  std::string sdkKey;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string rewardedInterstitialAdUnitId;
  std::string mrecAdUnitId;
};

/// Reads the settings; a value not of its form is logged by key (never by value).
AdSettings readAdSettings(const engine::Settings& settings);

/// 86 letters, digits and hyphens.
bool isSdkKeyForm(const std::string& key);
/// 16 lower-case hexadecimal digits.
bool isAdUnitForm(const std::string& adUnit);

}  // namespace game
