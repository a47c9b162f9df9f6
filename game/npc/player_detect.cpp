/*
 * Swings a ray between two yaw angles fixed on creation and marks the owning enemy as aware when
 * the ray meets the player. The direction is computed from game time alone, so no sweep progress
 * is stored and scanners of equal speed stay in step.
 */
#include "game/npc/player_detect.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/enemy_contract.h"
#include "game/player/dinosaur_rig.h"

#include <cmath>

namespace game {

RAMPAGE_COMPONENT(PlayerDetect) {
  d.field("Angle", &PlayerDetect::Angle);
  d.field("speed", &PlayerDetect::speed);
  d.field("Range", &PlayerDetect::Range);
  d.field("pointA", &PlayerDetect::pointA);
  d.field("pointB", &PlayerDetect::pointB);
}

void PlayerDetect::onCreate() {
  const glm::vec3 facing = object().transform().eulerDegrees();
  // Facing 30 with an Angle of 70, the ends are 100 and -40. They are left unwrapped so that
  // blending between them passes through 30, the facing direction, and not the long way round.
  pointA = facing + glm::vec3(0.0f, Angle, 0.0f);
  pointB = facing + glm::vec3(0.0f, -Angle, 0.0f);
}

// A triangle wave of period 2 / speed: 0 -> 1 -> 0.
float PlayerDetect::sweepAt(double seconds) const {
  // At speed 2, 0.75 s gives 1.5, which is past the far end and folds back to 0.5.
  const double t = std::fmod(std::abs(seconds * speed), 2.0);
  return static_cast<float>(t <= 1.0 ? t : 2.0 - t);
}

void PlayerDetect::onFrame() {
  const float t = sweepAt(runtime().clock().gameTime());
  engine::Transform& transform = object().transform();
  transform.setEulerDegrees(pointA + (pointB - pointA) * t);

  // Triggers (route markers, damage volumes) are not seen; the enemy's own body is looked past.
  engine::QueryFilter filter;
  EnemyAI* enemy = owner();
  filter.ignore = enemy != nullptr ? &enemy->object() : &object();
  auto hit = engine::PhysicsWorld::of(scene()).rayCast(transform.position(), transform.forward(), Range, filter);
  // Only the first thing met counts, and the tag is read from the collider's own object. Without
  // an owner the scanner still sweeps but wakes nobody.
  if (!hit || !hit->collider->object().compareTag(kPlayerTag) || enemy == nullptr) return;
  enemy->changeAnimatorBool(std::string(kDetectedBool), true);
  enemy->playerDetected = true;
}

// Searches from this object upwards, so the nearest EnemyAI wins; null if there is none.
EnemyAI* PlayerDetect::owner() const {
  for (engine::SceneObject* up = &object(); up != nullptr; up = up->parent()) {
    if (auto* enemy = up->getComponent<EnemyAI>()) return enemy;
  }
  return nullptr;
}

}  // namespace game
