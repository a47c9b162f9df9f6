/*
 * Fires scene wiring when the player touches the trigger. The fired flag is set before any object
 * is switched, so a touch that arises while the wiring runs finds a once-only trigger already
 * spent.
 */
#include "game/world/player_trigger.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "game/player/dinosaur_rig.h"

namespace game {

RAMPAGE_COMPONENT(PlayerTrigger) {
  d.field("switchOff", &PlayerTrigger::switchOff);
  d.field("switchOn", &PlayerTrigger::switchOn);
  d.field("entered", &PlayerTrigger::entered);
  d.field("once", &PlayerTrigger::once);
  d.field("fired", &PlayerTrigger::fired);
}

void PlayerTrigger::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

void PlayerTrigger::touchedBy(engine::SceneObject& other) {
  // With once off, fired is still recorded but no longer blocks, so each touch by the player fires
  // again.
  if (!other.compareTag(kPlayerTag) || (once && fired)) return;
  fired = true;
  for (auto& off : switchOff) off->setActive(false);
  for (auto& on : switchOn) on->setActive(true);
  // One binding's fault must not keep the others from running.
  for (const auto& binding : entered) {
    // Only ContentFault is held back; another exception type would end the loop.
    try {
      binding.call(object());
    } catch (const engine::ContentFault& fault) {
      engine::logError("PlayerTrigger on {}: {}: {}", object().path(), binding.describe(), fault.what());
    }
  }
}

}  // namespace game
