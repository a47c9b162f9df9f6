/*
 * Alternates two light groups through a chain of delayed calls: each of the two show operations
 * switches the lights, then schedules the other by name.
 */
#include "game/effects/back_lights_effect.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(BackLightsEffect) {
  d.field("firstLights", &BackLightsEffect::firstLights);
  d.field("secondLights", &BackLightsEffect::secondLights);
  d.field("frequency", &BackLightsEffect::frequency);
  d.operation("showFirstLight", &BackLightsEffect::showFirstLight);
  d.operation("showSecondLight", &BackLightsEffect::showSecondLight);
}

void BackLightsEffect::onStart() { showFirstLight(); }

void BackLightsEffect::showFirstLight() { show(true, "showSecondLight"); }

void BackLightsEffect::showSecondLight() { show(false, "showFirstLight"); }

// `next` is a name registered as an operation above, so renaming one means changing both places.
void BackLightsEffect::show(bool firstOn, const char* next) {
  for (long i = 0; i < static_cast<long>(firstLights.size()); ++i) {
    engine::elementAt(firstLights, i, "BackLightsEffect.firstLights")->setActive(firstOn);
    engine::elementAt(secondLights, i, "BackLightsEffect.secondLights")->setActive(!firstOn);
  }
  // Scheduled last, so a fault at a missing light leaves no further switch pending.
  callLater(next, frequency);
}

}  // namespace game
