#pragma once
// The two store links of GameConstants come from the settings (content/settings.json, or an
// override), never from the code. They are composed once, when the program starts, before
// the first screen needs them (the main menu's rate and more-apps buttons, the rate panel):
//   "storeDetailsPagePrefix"  the store's app-details page, up to and including "id=";
//                             this game's page is it followed by GameConstants::packageName
//   "storeDeveloperPage"      the store's page listing the maker's apps

#include "engine/app_services/settings.h"

namespace game {

inline constexpr const char* kStoreDetailsPagePrefixSetting = "storeDetailsPagePrefix";
inline constexpr const char* kStoreDeveloperPageSetting = "storeDeveloperPage";

/// Composes GameConstants::rateUsLink and moreAppsLink from `settings`; the app calls it at
/// program start, once the command line's settings are in. A missing setting is logged and
/// leaves its link empty, which opens nothing.
void loadStoreLinks(const engine::Settings& settings);

}  // namespace game
