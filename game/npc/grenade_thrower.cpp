#include "game/npc/grenade_thrower.h"

#include "engine/core/object_copy.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "game/npc/terrorist.h"

#include <algorithm>

namespace game {

RAMPAGE_COMPONENT(GrenadeThrower) {
  d.field("grenade", &GrenadeThrower::grenade);
  d.field("hand", &GrenadeThrower::hand);
  d.field("interval", &GrenadeThrower::interval);
  d.field("range", &GrenadeThrower::range);
  d.field("flightSeconds", &GrenadeThrower::flightSeconds);
  d.field("thrown", &GrenadeThrower::thrown);
  d.operation("throwGrenade", &GrenadeThrower::throwGrenade);
}

namespace {

bool alive(const engine::SceneObject& thrower) {
  for (const engine::SceneObject* up = &thrower; up != nullptr; up = up->parent()) {
    if (const auto* terrorist = up->getComponent<Terrorist>()) return !terrorist->isDead;
  }
  return true;
}

}  // namespace

void GrenadeThrower::onStart() { callLater("throwGrenade", interval); }

// The next throw is scheduled first, so a broken template cannot stop the thrower.
void GrenadeThrower::throwGrenade() {
  callLater("throwGrenade", interval);
  if (!alive(object())) return;
  engine::SceneObject* target = dinosaur_.find(scene());
  if (target == nullptr) return;
  const glm::vec3 from = hand ? hand->transform().position() : object().transform().position();
  const glm::vec3 to = target->transform().position();
  if (glm::distance(from, to) > range) return;
  // A ballistic lob: the horizontal part covers the gap in the flight time, the vertical part
  // rises and falls back through the drop under gravity.
  const float t = std::max(flightSeconds, 0.1f);
  const glm::vec3 gravity = engine::PhysicsWorld::of(scene()).gravity();
  const glm::vec3 velocity = (to - from) / t - 0.5f * gravity * t;
  engine::SceneObject& charge = engine::copyObject(*grenade, from, object().transform().rotation());
  if (auto* body = charge.getComponent<engine::PhysicsBody>()) body->setVelocity(velocity);
  thrown += 1;
}

}  // namespace game
