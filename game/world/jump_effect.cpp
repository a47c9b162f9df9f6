/*
 * Shows an effect once per take-off, using a single flag as the latch: jumpCheck() sets it and the
 * first matching contact clears it. A delayed call then hides the effect.
 */
#include "game/world/jump_effect.h"

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"

namespace game {

RAMPAGE_COMPONENT(jumpEffect) {
  d.field("Particles", &jumpEffect::Particles);
  d.field("showParticles", &jumpEffect::showParticles);
  d.operation("jumpCheck", &jumpEffect::jumpCheck);
  d.operation("restoreEffect", &jumpEffect::restoreEffect);
}

namespace {
constexpr float kEffectSeconds = 1.5f;
}  // namespace

void jumpEffect::onTriggerEntered(engine::Collider& other) { touched(other.object()); }

void jumpEffect::touched(engine::SceneObject& other) {
  if (!object().compareTag("JumpOver") || !other.compareTag("environment") || !showParticles) return;
  Particles->setActive(true);
  // Disarmed at once, so that touching more ground during the 1.5 s neither shows the effect again
  // nor schedules another restoreEffect.
  showParticles = false;
  callLater("restoreEffect", kEffectSeconds);
}

void jumpEffect::jumpCheck() { showParticles = true; }

void jumpEffect::restoreEffect() { Particles->setActive(false); }

}  // namespace game
