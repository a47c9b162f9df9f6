#include "game/npc/enemy_chase.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rotation_math.h"
#include "game/npc/enemy_ai.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace game {

RAMPAGE_COMPONENT(EnemyChase) {
  d.field("speed", &EnemyChase::speed);
  d.field("reach", &EnemyChase::reach);
  d.field("turnRate", &EnemyChase::turnRate);
}

void EnemyChase::onFrame() {
  auto* enemy = object().getComponent<EnemyAI>();
  if (enemy == nullptr || enemy->isDead || !enemy->playerDetected) return;
  engine::SceneObject* target = dinosaur_.find(scene());
  if (target == nullptr) return;
  engine::Transform& self = object().transform();
  const glm::vec3 there = target->transform().position();
  glm::vec3 flat = there - self.position();
  flat.y = 0.0f;
  enemy->distance = glm::length(flat);
  if (enemy->distance < 1e-3f) return;
  const float seconds = runtime().clock().frameTime();
  self.setRotation(engine::rotateTowards(self.rotation(), engine::lookRotation(flat), turnRate * seconds));
  const float step = std::min(speed * seconds, enemy->distance - reach);
  if (step > 0.0f) self.translate(flat / enemy->distance * step);
}

}  // namespace game
