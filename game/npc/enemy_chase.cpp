#include "game/npc/enemy_chase.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_motor.h"
#include "game/npc/enemy_ai.h"
#include "game/player/dinosaur_rig.h"

#include <glm/glm.hpp>

namespace game {

RAMPAGE_COMPONENT(EnemyChase) { d.field("searchInterval", &EnemyChase::searchInterval); }

void EnemyChase::onFrame() {
  auto* enemy = object().getComponent<EnemyAI>();
  if (enemy == nullptr || enemy->isDead || !enemy->playerDetected) return;
  engine::SceneObject* target = dinosaur();
  if (target == nullptr) return;
  const glm::vec3 there = target->transform().position();
  const glm::vec3 here = object().transform().position();
  enemy->distance = glm::distance(glm::vec2(here.x, here.z), glm::vec2(there.x, there.z));
  if (auto* agent = object().getComponent<engine::NavigationAgent>(); agent != nullptr && agent->isEnabled()) {
    agent->setDestination(there);
  }
}

engine::SceneObject* EnemyChase::dinosaur() {
  if (dinosaur_ && dinosaur_->activeInHierarchy()) return dinosaur_.get();
  const auto now = static_cast<float>(runtime().clock().gameTime());
  if (now < nextSearch_) return nullptr;
  nextSearch_ = now + searchInterval;
  for (engine::SceneObject* candidate : scene().findAllWithTag(kPlayerTag)) {
    if (candidate->getComponent<engine::CharacterMotor>() != nullptr) {
      dinosaur_.reset(candidate);
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace game
