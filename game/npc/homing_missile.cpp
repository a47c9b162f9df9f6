/*
 * Launches on creation, looks for a target once, then steers a physics body step by step until it
 * touches something with a tag it reacts to. That contact latches exploded_ and starts a routine
 * that deals the damage, sets off the blast and waits before removing the object. Steering does
 * not look at exploded_, so the body is still driven during the wait.
 */
#include "game/npc/homing_missile.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rotation_math.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/enemy_contract.h"

#include <glm/gtx/norm.hpp>

namespace game {

RAMPAGE_COMPONENT(HomingMissile) {
  d.field("missileVelocity", &HomingMissile::missileVelocity);
  d.field("turn", &HomingMissile::turn);
  d.field("missileRange", &HomingMissile::missileRange);
  d.field("homingMissile", &HomingMissile::homingMissile);
  d.field("missileMod", &HomingMissile::missileMod);
  d.field("SmokePrefab", &HomingMissile::SmokePrefab);
  d.field("missileClip", &HomingMissile::missileClip);
  d.field("explosion", &HomingMissile::explosion);
  d.field("target", &HomingMissile::target);
  d.operation("Fire", &HomingMissile::Fire);
}

namespace {

constexpr int kImpactDamage = 50;
// Seconds of game time.
constexpr double kLostTargetLife = 10.0;
constexpr double kExplosionLife = 3.0;
constexpr double kAfterImpactLife = 5.0;

}  // namespace

void HomingMissile::onCreate() { Fire(); }

void HomingMissile::Fire() {
  const glm::vec3 from = object().transform().position();
  if (!missileClip.empty()) {
    engine::PlayRequest sound;
    sound.clip = missileClip;
    sound.position = from;
    sound.space.spatial = true;
    runtime().service<engine::AudioMixer>().play(sound);
  }
  engine::SceneObject* nearest = nullptr;
  // The bound shrinks as the search goes on: an enemy 6 units away gives 36 and becomes the new
  // bound, so a later one at 8 units gives 64 and is rejected.
  float nearestSquared = missileRange;  // strictly below the bound, squared distances
  for (engine::SceneObject* enemy : scene().findAllWithTag(kEnemyTag)) {
    const float squared = glm::distance2(enemy->transform().position(), from);
    if (squared < nearestSquared) {
      nearest = enemy;
      nearestSquared = squared;
    }
  }
  // When no enemy qualifies, a target assigned beforehand is kept.
  if (nearest != nullptr) target.reset(nearest);
}

void HomingMissile::onPhysicsStep() {
  engine::PhysicsBody& body = *homingMissile;
  const engine::Transform& self = object().transform();
  if (!target) {
    // Targeting itself makes the handle valid again, so this branch, and the removal timer it
    // sets, runs once per loss instead of on every step.
    target.reset(&object());
    body.rotateTowards(engine::lookRotation(target->transform().position() - self.position()), turn);
    scene().removeAfter(object(), kLostTargetLife);
    return;
  }
  body.setVelocity(self.forward() * missileVelocity);
  // The limit is per step: at 50 steps a second, 20 degrees allows 1000 degrees per second, so
  // changing the step rate changes how tightly the missile curves.
  body.rotateTowards(engine::lookRotation(target->transform().position() - self.position()), turn);
}

// An exploded missile has nothing left to explode: later contacts pass.
void HomingMissile::onCollision(const engine::Collision& contact) {
  if (exploded_ || contact.otherObject == nullptr) return;
  const bool onEnemy = contact.otherObject->compareTag(kEnemyTag);
  if (!onEnemy && !contact.otherObject->compareTag(kMissileStopTag)) return;
  exploded_ = true;
  // The tags are read from otherObject, but the search for the enemy starts at the collider's own
  // object. A stop surface passes an empty handle, which makes impact() skip the damage.
  engine::SceneObject* struck = contact.other != nullptr ? &contact.other->object() : contact.otherObject;
  startRoutine(impact(onEnemy ? engine::ObjectHandle(struck) : engine::ObjectHandle()));
}

engine::Routine HomingMissile::impact(engine::ObjectHandle struck) {
  if (struck) {
    // The enemy's collider may sit on a child of its body.
    EnemyAI* enemy = struck->getComponent<EnemyAI>();
    // The climb ends at the first EnemyAI found; if it reaches the root without one, no damage is
    // dealt but the missile still explodes.
    for (engine::SceneObject* up = struck->parent(); enemy == nullptr && up != nullptr; up = up->parent()) {
      enemy = up->getComponent<EnemyAI>();
    }
    if (enemy != nullptr) enemy->Damage(kImpactDamage);
  }
  explode();
  co_await engine::waitSeconds(kAfterImpactLife);
  scene().remove(object());
}

void HomingMissile::explode() {
  if (SmokePrefab) SmokePrefab->emissionRate = 0.0f;
  if (missileMod) scene().remove(*missileMod);
  engine::SceneObject& blast = *explosion;
  // The blast is detached before anything else, so it stays where the impact happened while the
  // missile flies on, and its 3 s life does not depend on the missile's removal.
  blast.setParent(nullptr, true);
  blast.setActive(true);
  if (auto* sound = blast.getComponentInChildren<engine::AudioSource>(true)) {
    sound->setEnabled(true);
    sound->play();
  }
  scene().removeAfter(blast, kExplosionLife);
}

}  // namespace game
