/*
 * Runs a melee enemy from a few flags and delayed calls. Contacts arrive through touchedBy, which
 * lowers health, sets playerDetected or schedules a punch; onFrame turns that state into Animator
 * bools and calls die once health is used up. A punch is a chain of two delayed calls that enable
 * and then disable one box collider.
 */
#include "game/npc/enemy_ai.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/game_play_manager.h"
#include "game/npc/enemy_contract.h"
#include "game/player/dinosaur_rig.h"

namespace game {

RAMPAGE_COMPONENT(EnemyAI) {
  d.field("gpm", &EnemyAI::gpm);
  d.field("currentHealth", &EnemyAI::currentHealth);
  d.field("playerDetect", &EnemyAI::playerDetect);
  d.field("distance", &EnemyAI::distance);
  d.field("playerDetected", &EnemyAI::playerDetected);
  d.field("isDead", &EnemyAI::isDead);
  d.field("enemyHealthbar", &EnemyAI::enemyHealthbar);
  d.field("rightPunch", &EnemyAI::rightPunch);
  d.field("attackSound", &EnemyAI::attackSound);
  d.field("deathSound", &EnemyAI::deathSound);
  // callLater refers to destroyBody, leftPunchCollider and rightPunchCollider by these strings, so
  // a rename has to change both places.
  d.operation("changeAnimatorBool", &EnemyAI::changeAnimatorBool);
  d.operation("Damage", &EnemyAI::Damage);
  d.operation("leftPunchCollider", &EnemyAI::leftPunchCollider);
  d.operation("rightPunchCollider", &EnemyAI::rightPunchCollider);
  d.operation("destroyBody", &EnemyAI::destroyBody);
}

namespace {

constexpr float kCloseDistance = 18.0f;
constexpr int kHitBoxDamage = 10;
// Seconds of game time.
constexpr float kPunchDelay = 1.0f;
constexpr float kPunchLength = 1.0f;
constexpr float kRemovalDelay = 5.0f;

}  // namespace

void EnemyAI::onFrame() {
  if (isDead) return;
  if (playerDetected) {
    if (playerDetect) playerDetect->setActive(false);
    // The limit is inclusive, and the default distance of 0 counts as close until EnemyChase
    // writes a real one. Leaving the range clears the bool but keeps the stopping distance.
    if (distance <= kCloseDistance) {
      if (auto* agent = object().getComponent<engine::NavigationAgent>()) agent->stoppingDistance = kCloseDistance;
      changeAnimatorBool(std::string(kCloseBool), true);
    } else {
      changeAnimatorBool(std::string(kCloseBool), false);
    }
  }
  // Health is tested here and not where it is taken, so several hits between two frames still lead
  // to one death. Ten hits of 10 use up the initial 100.
  if (currentHealth <= 0) die();
}

// Each part of the death that is missing is skipped; the enemy is dead all the same.
void EnemyAI::die() {
  changeAnimatorBool(std::string(kDeadBool), true);
  if (auto* agent = object().getComponent<engine::NavigationAgent>()) agent->setEnabled(false);
  if (auto* body = object().getComponent<engine::PhysicsBody>()) body->isKinematic = true;
  if (deathSound) deathSound->play();
  // Makes onFrame return at its first line from now on, so die runs once and schedules a single
  // removal.
  isDead = true;
  callLater("destroyBody", kRemovalDelay);
}

// The rules sit in touchedBy so that EnemyReach can apply them to contacts made by its own
// trigger.
void EnemyAI::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

void EnemyAI::touchedBy(engine::SceneObject& other) {
  engine::logInfo("other is: {} other name is: {}", other.tag(), other.name());
  if (other.name() == kHitBoxName) {
    currentHealth -= kHitBoxDamage;
    if (enemyHealthbar) enemyHealthbar->setValue(static_cast<float>(currentHealth));
    playerDetected = true;
    if (attackSound) attackSound->play();
    changeAnimatorBool(std::string(kDetectedBool), true);
  }
  // Independent of the test above, so one object can both hurt the enemy and start a punch.
  // Contact at 0 s puts the punch volume on at 1 s and off at 2 s; isDead is checked at contact,
  // not when the punch begins.
  if (object().compareTag(kEnemyTag) && other.compareTag(kPlayerTag) && !isDead) {
    callLater("leftPunchCollider", kPunchDelay);
  }
}

void EnemyAI::changeAnimatorBool(std::string boolName, bool state) {
  if (auto* animator = object().getComponent<engine::Animator>()) animator->setBool(boolName, state);
}

void EnemyAI::Damage(int damageAmount) {
  currentHealth -= damageAmount;
  if (enemyHealthbar) enemyHealthbar->setValue(static_cast<float>(currentHealth));
}

void EnemyAI::leftPunchCollider() {
  setPunchLive(true);
  callLater("rightPunchCollider", kPunchLength);
}

void EnemyAI::rightPunchCollider() { setPunchLive(false); }

void EnemyAI::setPunchLive(bool live) {
  auto* box = rightPunch->getComponent<engine::BoxCollider>();
  if (box == nullptr) engine::throwFault("{} has no BoxCollider to punch with", rightPunch->path());
  box->setEnabled(live);
}

void EnemyAI::destroyBody() { scene().remove(object()); }

}  // namespace game
