/*
 * Runs a fuse down in game time and turns its end into a blast. The frame callback owns the timing
 * and the once-only mark; explode() is a separate operation, also registered by name, that
 * consults neither. The blast fixes its centre first, and the effect copy, the overlap query and
 * the force all work from that one point.
 */
#include "game/npc/grenade.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object_copy.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace game {

RAMPAGE_COMPONENT(Grenade) {
  d.field("delayTime", &Grenade::delayTime);
  d.field("explosionEffect", &Grenade::explosionEffect);
  d.field("blastRadius", &Grenade::blastRadius);
  d.field("blastForce", &Grenade::blastForce);
  d.field("countdown", &Grenade::countdown);
  d.field("hasExploded", &Grenade::hasExploded);
  d.operation("explode", &Grenade::explode);
}

namespace {
constexpr double kEffectSeconds = 2.0;
}  // namespace

// The fuse length is copied once, so changing delayTime afterwards does not affect a countdown
// already running.
void Grenade::onCreate() { countdown = delayTime; }

// The fuse is spent, and the grenade marked, even when the blast meets a fault in the scene.
void Grenade::onFrame() {
  countdown -= runtime().clock().frameTime();
  if (countdown > 0.0f || hasExploded) return;
  hasExploded = true;
  if (auto* sound = object().getComponent<engine::AudioSource>()) sound->play();
  explode();
}

void Grenade::explode() {
  engine::Transform& at = object().transform();
  const glm::vec3 centre = at.position();
  scene().remove(object());
  if (explosionEffect) {
    engine::SceneObject& effect = engine::copyObject(*explosionEffect, centre, at.rotation());
    scene().removeAfter(effect, kEffectSeconds);
  }
  // Triggers are volumes, not things: only solid colliders are pushed.
  for (engine::Collider* collider : engine::PhysicsWorld::of(scene()).overlapSphere(centre, blastRadius)) {
    // Colliders with no body attached have nothing to push and are skipped.
    engine::PhysicsBody* body = collider->attachedBody();
    if (body == nullptr) continue;
    // A kinematic body ignores forces, so the flag has to be cleared before the force is added.
    body->isKinematic = false;
    body->addExplosionForce(blastForce, centre, blastRadius);
  }
}

}  // namespace game
