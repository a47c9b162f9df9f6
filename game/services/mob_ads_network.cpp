#include "game/services/mob_ads_network.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

RAMPAGE_RECORD(MobAdsNetworkStandIn) {
  d.field("rewardedReady", &MobAdsNetwork::standInRewardedReady);
  d.field("grantsReward", &MobAdsNetwork::standInGrantsReward);
}

namespace {
MobAdsNetwork standIn;
}  // namespace

MobAdsNetwork* MobAdsNetwork::instance = &standIn;

void MobAdsNetwork::ShowRewardedAd(Callback Success, Callback Fail) {
  engine::logInfo("MobAdsNetwork.ShowRewardedAd");
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (!standInRewardedReady) {
    engine::logInfo("Rewarded Ad Not Ready...");
    if (failAction) failAction();
    return;
  }
  engine::logInfo("Showing Rewarded Ad...");
  if (standInGrantsReward && successAction) successAction();
}
