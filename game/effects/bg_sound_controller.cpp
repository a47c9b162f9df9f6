#include "game/effects/bg_sound_controller.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

RAMPAGE_COMPONENT(BgSoundController) {}

void BgSoundController::onCreate() {
  if (instance && instance.get() != this) {
    // At once, not at the frame's end: the copy's own music must never start.
    scene().removeNow(object());
    return;
  }
  instance.reset(this);
  runtime().keepAcrossLoads(object());
}
