#pragma once
// The two store links of GameConstants come from the settings (content/settings.json, or an
// override), never from the code:
//   "storeDetailsPagePrefix"  the store's app-details page, up to and including "id=";
//                             this game's page is it followed by GameConstants::packageName
//   "storeDeveloperPage"      the store's page listing the maker's apps

#include "engine/app_services/settings.h"

namespace game {

inline constexpr const char* kStoreDetailsPagePrefixSetting = "storeDetailsPagePrefix";
inline constexpr const char* kStoreDeveloperPageSetting = "storeDeveloperPage";

/// Composes GameConstants::rateUsLink and moreAppsLink from `settings`. A missing setting is
/// logged and leaves its link empty, which opens nothing.
void loadStoreLinks(const engine::Settings& settings);

/// loadStoreLinks once per run of the game: only while the links are not yet composed.
void ensureStoreLinks(engine::Runtime& runtime);

}  // namespace game
