/*
 * Counts the dead below the object afresh each frame and publishes the number in two places: a
 * static level counter, written every frame, and the HUD, written at the start and then only on a
 * change. The total is derived, not incremented, so the dead must stay below this object to be
 * counted.
 */
#include "game/npc/kill_tally.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"
#include "game/gameplay/hud_counter.h"
#include "game/npc/enemy_script.h"
#include "game/npc/terrorist.h"
#include "game/state/game_constants.h"

namespace game {

RAMPAGE_COMPONENT(KillTally) {
  d.field("counter", &KillTally::counter);
  d.field("panel", &KillTally::panel);
  d.field("suffix", &KillTally::suffix);
  d.field("kills", &KillTally::kills);
}

namespace {

template <typename T>
int deadBelow(const engine::SceneObject& root) {
  int dead = 0;
  for (const T* person : root.getComponentsInChildren<T>(true)) dead += person->isDead ? 1 : 0;
  return dead;
}

}  // namespace

// Other text throws here, at onStart, although countDead() has by then treated it as "terrorists".
int* KillTally::levelCounter() const {
  if (counter == "terrorists") return &GameConstants::enemyTerrorist;
  if (counter == "civilians") return &GameConstants::enemyCivilian;
  engine::throwFault("KillTally.counter is \"{}\": \"terrorists\" or \"civilians\"", counter);
}

int KillTally::countDead() const {
  return counter == "civilians" ? deadBelow<EnemyScript>(object()) : deadBelow<Terrorist>(object());
}

void KillTally::onStart() {
  kills = countDead();
  *levelCounter() = kills;
  if (panel) panel->setActive(true);
  show();
}

void KillTally::onFrame() {
  const int dead = countDead();
  *levelCounter() = dead;
  // The level counter is already written at this point. With 3 dead before and 3 now the HUD text
  // is left alone; a fourth redraws it.
  if (dead == kills) return;
  kills = dead;
  show();
}

void KillTally::show() {
  if (panel) writeHudCounter(*panel, kills, suffix);
}

}  // namespace game
