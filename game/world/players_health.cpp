/*
 * Keeps one collider count per body, raised on entry and lowered on exit, and lowers the health
 * bar only on the step from 0 to 1. Both handlers use the same filter, which keeps the counts
 * paired.
 */
#include "game/world/players_health.h"

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"

#include <algorithm>
#include <string_view>

namespace game {

RAMPAGE_COMPONENT(PlayersHealth) {
  d.field("gpm", &PlayersHealth::gpm);
  d.field("hitAmount", &PlayersHealth::hitAmount);
}

namespace {
constexpr std::string_view kDamageVolumeTag = "Action";
}  // namespace

bool PlayersHealth::hurts(const engine::Collider& other) const {
  return object().compareTag(kDamageVolumeTag) && other.object().compareTag(kPlayerTag);
}

// Drops spent entries and those whose body is gone before it searches, then adds one with count 0
// if none matches. The reference holds only until the next call, which may erase from or grow the
// vector.
PlayersHealth::Inside& PlayersHealth::insideFor(engine::SceneObject& body) {
  std::erase_if(inside_, [](const Inside& entry) { return !entry.body || entry.colliders <= 0; });
  auto found =
      std::find_if(inside_.begin(), inside_.end(), [&](const Inside& entry) { return entry.body.get() == &body; });
  if (found != inside_.end()) return *found;
  return inside_.emplace_back(Inside{engine::ObjectHandle(&body), 0});
}

void PlayersHealth::onTriggerEntered(engine::Collider& other) {
  if (!hurts(other)) return;
  // With two colliders, the first finds 0 and hurts, leaving 1; the second finds 1 and returns,
  // leaving 2.
  if (insideFor(other.attachedObject()).colliders++ > 0) return;  // the same walk-in
  engine::Slider& bar = *gpm->healthBar;
  bar.setValue(bar.value() - hitAmount);
}

void PlayersHealth::onTriggerLeft(engine::Collider& other) {
  if (!hurts(other)) return;
  Inside& entry = insideFor(other.attachedObject());
  // Stops at 0, so an exit without a counted entry cannot make the next walk-in start from -1.
  entry.colliders = std::max(0, entry.colliders - 1);
}

}  // namespace game
