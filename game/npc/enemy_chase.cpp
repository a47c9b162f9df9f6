#include "game/npc/enemy_chase.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rotation_math.h"
#include "game/npc/enemy_ai.h"
#include "game/player/dinosaur_rig.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace game {

namespace {
// How far ahead, how wide and how high the enemy looks for something in its way, units.
constexpr float kLookAhead = 0.6f;
constexpr float kLookRadius = 0.35f;
constexpr float kLookHeight = 0.7f;
}  // namespace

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
  if (step <= 0.0f) return;
  const glm::vec3 ahead = flat / enemy->distance;
  if (blocked(ahead)) return;
  self.translate(ahead * step);
}

// A wall, a car or a fence in the way holds the enemy where it is: its body is kinematic and
// would walk through them. The dinosaur itself is not in the way; the enemy stops at reach.
bool EnemyChase::blocked(glm::vec3 ahead) const {
  engine::QueryFilter filter;
  filter.ignore = &object();
  const glm::vec3 knee = object().transform().position() + glm::vec3(0.0f, kLookHeight, 0.0f);
  auto hit = engine::PhysicsWorld::of(scene()).sphereCast(knee, kLookRadius, ahead, kLookAhead, filter);
  return hit && !hit->object->compareTag(kPlayerTag);
}

}  // namespace game
