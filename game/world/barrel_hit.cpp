/*
 * Turns bumps by the player into pushes, hit counts and a delayed disappearance, according to the
 * prop's tag. onCollision hands the other object to bumpedBy, which runs the rules. A counted-out
 * prop first floats with gravity off; a delayed call then drops it through startFalling, and a
 * second one runs destroyed. The delayed steps are named by strings that match the operations
 * registered below, so renaming one means changing both places.
 */
#include "game/world/barrel_hit.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"
#include "game/state/game_constants.h"

#include <glm/glm.hpp>

namespace game {

RAMPAGE_COMPONENT(barrelHit) {
  d.field("gpm", &barrelHit::gpm);
  d.field("oneTimeCheck", &barrelHit::oneTimeCheck);
  d.field("barrelBoom", &barrelHit::barrelBoom);
  d.field("carBoom", &barrelHit::carBoom);
  d.field("explode", &barrelHit::explode);
  d.field("totalCount", &barrelHit::totalCount);
  d.field("attackCheck", &barrelHit::attackCheck);
  d.operation("barrelDestroying", &barrelHit::barrelDestroying);
  d.operation("carDestroying", &barrelHit::carDestroying);
  d.operation("destroyed", &barrelHit::destroyed);
  d.operation("resumeAttack", &barrelHit::resumeAttack);
}

namespace {

// Impulses in N·s, in world axes whatever the direction of the bump.
constexpr glm::vec3 kBarrelKnock{100.0f, 0.0f, 100.0f};
constexpr glm::vec3 kEnvironmentPush{20.0f, 4.0f, 20.0f};
// A falling wreck is heavy, kg.
constexpr float kFallingMass = 30.0f;
constexpr int kBumpsToWreck = 3;
// Seconds of game time.
constexpr float kBarrelFloatSeconds = 3.0f;
constexpr float kBarrelFallSeconds = 4.0f;
constexpr float kWreckFloatSeconds = 3.0f;
constexpr float kWreckFallSeconds = 3.0f;
constexpr float kBumpLockSeconds = 3.0f;

// Returns a reference, so a prop without a body is reported here with its path.
engine::PhysicsBody& bodyOf(engine::SceneObject& prop) {
  auto* body = prop.getComponent<engine::PhysicsBody>();
  if (body == nullptr) engine::throwFault("{} has no PhysicsBody", prop.path());
  return *body;
}

}  // namespace

void barrelHit::onCollision(const engine::Collision& contact) {
  if (contact.otherObject != nullptr) bumpedBy(*contact.otherObject);
}

// Each rule tests its own tags; none stops the later ones.
void barrelHit::bumpedBy(engine::SceneObject& other) {
  barrelRule(other);
  wreckRule(other, "car");
  wreckRule(other, "container");
  environmentRule(other);
}

void barrelHit::barrelRule(engine::SceneObject& other) {
  if (!object().compareTag("barrel") || !other.compareTag(kPlayerTag)) return;
  engine::PhysicsBody& body = bodyOf(object());
  body.useGravity = false;
  body.addImpulse(kBarrelKnock);
  // The knock above precedes this test, so later bumps still push the barrel, while the count and
  // the timers belong to the first one.
  if (oneTimeCheck) return;
  GameConstants::hitCount += 1;
  oneTimeCheck = true;
  callLater("barrelDestroying", kBarrelFloatSeconds);
  engine::logInfo("hit{}", GameConstants::hitCount);
}

// Bumps at 0, 1, 3.5 and 7 s: the one at 1 s falls in the lock, the others bring totalCount to 3.
// The bump at 7 s raises hitCount, carDestroying follows at 10 s and destroyed at 13 s.
void barrelHit::wreckRule(engine::SceneObject& other, std::string_view tag) {
  if (!object().compareTag(tag) || !other.compareTag(kPlayerTag) || attackCheck) return;
  totalCount += 1;
  if (totalCount == kBumpsToWreck) {
    GameConstants::hitCount += 1;
    bodyOf(object()).useGravity = false;
    object().setTag("Untagged");  // the wreck takes no more bumps
    callLater("carDestroying", kWreckFloatSeconds);
  }
  // Logged for the first two counted bumps as well, when hitCount has not changed.
  engine::logInfo("hit{}", GameConstants::hitCount);
  callLater("resumeAttack", kBumpLockSeconds);
  attackCheck = true;
}

void barrelHit::environmentRule(engine::SceneObject& other) {
  if (!object().compareTag("environment") || !other.compareTag(kPlayerTag)) return;
  bodyOf(object()).addImpulse(kEnvironmentPush);
}

// The blast is the caller's choice: barrelBoom for barrels, carBoom for cars and containers.
void barrelHit::startFalling(engine::ObjectHandle& blast) {
  engine::PhysicsBody& body = bodyOf(object());
  body.useGravity = true;
  body.mass = kFallingMass;
  blast->setActive(true);
}

void barrelHit::barrelDestroying() {
  startFalling(barrelBoom);
  callLater("destroyed", kBarrelFallSeconds);
}

void barrelHit::carDestroying() {
  startFalling(carBoom);
  callLater("destroyed", kWreckFallSeconds);
}

// Switches the prop off but does not remove it from the scene.
void barrelHit::destroyed() {
  explode->play();
  object().setActive(false);
}

void barrelHit::resumeAttack() { attackCheck = false; }

}  // namespace game
