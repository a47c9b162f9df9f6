#include "game/npc/enemy_script.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/motion/path_follower.h"
#include "game/npc/enemy_contract.h"
#include "game/state/game_constants.h"

#include <algorithm>
#include <array>

namespace game {

RAMPAGE_COMPONENT(EnemyScript) {
  d.field("isDead", &EnemyScript::isDead);
  d.operation("startRunning", &EnemyScript::startRunning);
  d.operation("Death", &EnemyScript::Death);
}

namespace {

constexpr float kRunSpeed = 3.0f;
/// The level whose civilians are set off and sped up at once.
constexpr int kSetOffAndSpeedUpLevel = 6;
/// Levels whose civilians are already walking when told to run: they only speed up.
constexpr std::array kSpeedUpLevels{2, 4, 6, 7, 9, 10, 11, 13, 14, 15};

engine::PathFollower& followerOf(engine::SceneObject& object) {
  auto* follower = object.getComponent<engine::PathFollower>();
  if (follower == nullptr) engine::throwFault("{} has no PathFollower", object.path());
  return *follower;
}

void setBool(engine::SceneObject& object, std::string_view name, bool value) {
  if (auto* animator = object.getComponent<engine::Animator>()) animator->setBool(std::string(name), value);
}

}  // namespace

// Without a follower there is nothing to stop; startRunning reports it, this does not, as it
// would every frame.
void EnemyScript::onFrame() {
  if (!isDead) return;
  if (auto* follower = object().getComponent<engine::PathFollower>()) follower->stop();
}

void EnemyScript::startRunning() {
  if (isDead) return;
  const int level = GameConstants::activeLevel;
  if (level == kSetOffAndSpeedUpLevel) {
    setBool(object(), kCivilianRunBool, true);
    followerOf(object()).startFollowing();
    followerOf(object()).setSpeed(kRunSpeed);
  }
  if (std::ranges::find(kSpeedUpLevels, level) != kSpeedUpLevels.end()) {
    engine::logInfo("1");
    setBool(object(), kCivilianRunBool, true);
    followerOf(object()).setSpeed(kRunSpeed);
  } else {
    engine::logInfo("2");
    setBool(object(), kCivilianRunBool, true);
    followerOf(object()).startFollowing();
  }
}

void EnemyScript::Death() {
  setBool(object(), kDeadBool, true);
  isDead = true;
}

}  // namespace game
