/*
 * Puts a scripted ad service in place of the real one before a small scene with the ad component
 * starts, then lets tests finish the initialization, fire ad events and time the next load.
 */
#include "tests/game/services/ad_component_fixture.h"

#include "game/state/game_constants.h"

namespace services_tests {

AdComponentTest::AdComponentTest() {
  GameConstants::resetToInitialValues();
  ads = &static_cast<gameplay_tests::ScriptedAdService&>(
      runtime().installService<engine::AdService>(std::make_unique<gameplay_tests::ScriptedAdService>()));
  addScene("Menu", [](engine::Scene& s) { s.createObject("AdNetwork").addComponent<MobAdsNetwork>(); });
  runtime().loadScene("Menu");
  frames(1);
}

AdComponentTest::~AdComponentTest() { GameConstants::resetToInitialValues(); }

void AdComponentTest::start() {
  network().InitializeAds();
  ads->finishInitialization();
}

double AdComponentTest::secondsUntilNextLoad(engine::AdFormat format, engine::AdEvent event, double patience) {
  std::string load = "load " + std::string(engine::adFormatName(format));
  // The count is taken before the event fires, so a load requested during the event itself gives 0
  // seconds. Once more than patience has passed, the result is -1.
  int before = ads->count(load);
  ads->fire(format, event, "NoFill");
  double from = runtime().clock().gameTime();
  while (ads->count(load) == before) {
    if (runtime().clock().gameTime() - from > patience) return -1.0;
    frames(1);
  }
  return runtime().clock().gameTime() - from;
}

}  // namespace services_tests
