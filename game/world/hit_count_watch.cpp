#include "game/world/hit_count_watch.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

namespace game {

RAMPAGE_COMPONENT(HitCountWatch) { d.field("changed", &HitCountWatch::changed); }

void HitCountWatch::onFrame() {
  if (GameConstants::hitCount == seen_) return;
  seen_ = GameConstants::hitCount;
  // Each binding on its own, so one bad binding is logged and the others still run.
  for (std::size_t i = 0; i < changed.size(); ++i) {
    scene().guarded(*this, fmt::format("changed[{}] {}", i, changed[i].describe()), [&] { changed[i].call(object()); });
  }
}

}  // namespace game
