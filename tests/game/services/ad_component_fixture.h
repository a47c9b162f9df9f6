#pragma once
// A scene with one MobAdsNetwork on a ScriptedAdService, for the ad component's tests.

#include "engine/app_services/app_services.h"
#include "game/services/mob_ads_network.h"
#include "tests/game/fixtures/scripted_ad_service.h"
#include "tests/support/test_game.h"

namespace services_tests {

class AdComponentTest : public testing_support::TestGame {
 protected:
  AdComponentTest();
  ~AdComponentTest() override;

  MobAdsNetwork& network() { return *MobAdsNetwork::instance; }
  /// Starts the component and lets the network report its start.
  void start();
  void setOnline(bool online) { runtime().service<engine::AppServices>().setOnline(online); }
  /// Fires `event` and returns the game seconds until the component next asks to load
  /// `format` (-1 when it does not within `patience` seconds).
  double secondsUntilNextLoad(engine::AdFormat format, engine::AdEvent event, double patience = 100.0);

  gameplay_tests::ScriptedAdService* ads = nullptr;
};

}  // namespace services_tests
