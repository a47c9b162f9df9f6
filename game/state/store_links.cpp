/*
 * Reads the two store settings and hands them to GameConstants, logging an error for each missing
 * one and carrying on with an empty value.
 */
#include "game/state/store_links.h"

#include "engine/core/log.h"
#include "game/state/game_constants.h"

namespace game {

void loadStoreLinks(const engine::Settings& settings) {
  auto prefix = settings.find(kStoreDetailsPagePrefixSetting);
  auto developerPage = settings.find(kStoreDeveloperPageSetting);
  if (!prefix)
    engine::logError("setting \"{}\" is missing: the rate link opens nothing", kStoreDetailsPagePrefixSetting);
  if (!developerPage) {
    engine::logError("setting \"{}\" is missing: the more-apps link opens nothing", kStoreDeveloperPageSetting);
  }
  // A missing developer page simply becomes an empty moreAppsLink here.
  GameConstants::composeStoreLinks(prefix.value_or(""), developerPage.value_or(""));
  if (!prefix) GameConstants::rateUsLink.clear();  // the package name alone is no address
}

}  // namespace game
