/*
 * Turns a trigger contact into a frozen player and a delayed end of the level. A contact runs both
 * tag rules in turn, and each returns at once unless this object carries its own tag and the other
 * object the player's. Later steps go through callLater, which takes the method's name as a
 * string; those strings match the operation names registered here, so a rename has to change both.
 * The blink has no counter or stop flag: its two methods keep scheduling each other.
 */
#include "game/world/obstacles.h"

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/materials/shape_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"

namespace game {

RAMPAGE_COMPONENT(Obstacles) {
  d.field("gpm", &Obstacles::gpm);
  d.field("materialToRender", &Obstacles::materialToRender);
  d.field("objectMaterial", &Obstacles::objectMaterial);
  d.field("isAnimator", &Obstacles::isAnimator);
  d.operation("changeMaterial", &Obstacles::changeMaterial);
  d.operation("changeMaterial2", &Obstacles::changeMaterial2);
  d.operation("LevelFail", &Obstacles::LevelFail);
  d.operation("Complete", &Obstacles::Complete);
}

namespace {

// Seconds of game time.
constexpr float kBlinkSeconds = 0.5f;
constexpr float kEndDelaySeconds = 3.0f;

/// The first T on `object` or its nearest ancestor that has one; null when none has.
template <typename T>
T* inSelfOrAncestors(engine::SceneObject& object) {
  for (engine::SceneObject* up = &object; up != nullptr; up = up->parent()) {
    if (T* found = up->getComponent<T>()) return found;
  }
  return nullptr;
}

// The dinosaur stops moving under physics: its motor moves nothing while its body is kinematic.
void freeze(engine::SceneObject& other) {
  // The touching object may be a child of the one that holds the body, so the search climbs the
  // parents.
  auto* body = inSelfOrAncestors<engine::PhysicsBody>(other);
  if (body == nullptr) engine::throwFault("{} has no PhysicsBody to hold", other.path());
  body->isKinematic = true;
}

}  // namespace

engine::ShapeRenderer& Obstacles::renderer() {
  auto* shape = object().getComponent<engine::ShapeRenderer>();
  if (shape == nullptr) engine::throwFault("{} has no ShapeRenderer", object().path());
  return *shape;
}

void Obstacles::onCreate() {
  engine::ShapeRenderer& shape = renderer();
  shape.material(0);  // the obstacle's own copy, so the blink changes no other object
  // Read only after the call above has made the copy, so changeMaterial2 puts that copy back and
  // not the shared original.
  objectMaterial = shape.sharedMaterial(0);
}

void Obstacles::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

void Obstacles::touchedBy(engine::SceneObject& other) {
  engine::logDebug("Obstacles on {} touched by {}", object().path(), other.path());
  obstacleRule(other);
  endRule(other);
}

void Obstacles::obstacleRule(engine::SceneObject& other) {
  if (!object().compareTag("obstacle") || !other.compareTag(kPlayerTag)) return;
  engine::logInfo("player triggered {}", isAnimator ? "True" : "False");
  // Comes before the blink and the delayed fail: with no body to hold, the fault leaves here and
  // neither is started.
  freeze(other);
  changeMaterial();
  if (isAnimator) {
    engine::logInfo("stop");
    // A missing Animator must not save the player from the fail below.
    if (auto* animator = inSelfOrAncestors<engine::Animator>(object())) {
      animator->setSpeed(0.0f);
    } else {
      engine::logError("Obstacles on {}: isAnimator is set but it has no Animator", object().path());
    }
  }
  // Counted from the touch, the warning look is set at 0, 1 and 2 s and the own look at 0.5, 1.5
  // and 2.5 s, so three full blinks fit in before the fail.
  callLater("LevelFail", kEndDelaySeconds);
}

void Obstacles::endRule(engine::SceneObject& other) {
  if (!object().compareTag("End") || !other.compareTag(kPlayerTag)) return;
  engine::logInfo("player triggered");
  freeze(other);
  gpm->mainCanvas->setActive(false);
  callLater("Complete", kEndDelaySeconds);
}

void Obstacles::changeMaterial() {
  renderer().setMaterial(0, materialToRender);
  callLater("changeMaterial2", kBlinkSeconds);
}

void Obstacles::changeMaterial2() {
  renderer().setMaterial(0, objectMaterial);
  callLater("changeMaterial", kBlinkSeconds);
}

void Obstacles::LevelFail() {
  gpm->mainCanvas->setActive(true);
  gpm->GameOver();
}

void Obstacles::Complete() {
  // Undoes the hiding that endRule did when the delay began.
  gpm->mainCanvas->setActive(true);
  gpm->LevelComplete();
}

}  // namespace game
