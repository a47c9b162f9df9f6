/*
 * Answers from a kept handle while that object stays active, and otherwise rescans the scene at
 * limited intervals of game time.
 */
#include "game/npc/dinosaur_lookup.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/character_motor.h"
#include "game/player/dinosaur_rig.h"

namespace game {

namespace {
constexpr double kSearchInterval = 0.5;
}  // namespace

engine::SceneObject* DinosaurLookup::find(engine::Scene& scene) {
  if (found_ && found_->activeInHierarchy()) return found_.get();
  const double now = scene.runtime().clock().gameTime();
  if (now < nextSearch_) return nullptr;
  // Set before the scan so that a failed search also waits: after a miss at 10.0 s, calls return
  // null until 10.5 s.
  nextSearch_ = now + kSearchInterval;
  for (engine::SceneObject* candidate : scene.findAllWithTag(kPlayerTag)) {
    if (candidate->getComponent<engine::CharacterMotor>() != nullptr) {
      found_.reset(candidate);
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace game
