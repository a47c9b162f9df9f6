/*
 * Decides each frame whether the MuzzleFire on the same object may fire and, if so, turns that
 * object towards a point above the dinosaur's position. The decision travels only through
 * shouldShow, which the gun reads on its own cycle.
 */
#include "game/npc/gun_aim.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rotation_math.h"
#include "game/npc/muzzle_fire.h"
#include "game/npc/terrorist.h"

namespace game {

RAMPAGE_COMPONENT(GunAim) {
  d.field("range", &GunAim::range);
  d.field("turnRate", &GunAim::turnRate);
  d.field("aimHeight", &GunAim::aimHeight);
}

namespace {

// The nearest Terrorist at or above the gun decides; a gun with none counts as held by someone
// living.
bool holderDead(const engine::SceneObject& gun) {
  for (const engine::SceneObject* up = &gun; up != nullptr; up = up->parent()) {
    if (const auto* terrorist = up->getComponent<Terrorist>()) return terrorist->isDead;
  }
  return false;
}

}  // namespace

void GunAim::onFrame() {
  auto* gun = object().getComponent<MuzzleFire>();
  if (gun == nullptr) return;
  // A dead holder yields a null target, so the range test below switches the gun off as well.
  engine::SceneObject* target = holderDead(object()) ? nullptr : dinosaur_.find(scene());
  engine::Transform& aim = object().transform();
  const glm::vec3 chest =
      target != nullptr ? target->transform().position() + glm::vec3(0, aimHeight, 0) : glm::vec3(0);
  gun->shouldShow = target != nullptr && glm::distance(chest, aim.position()) <= range;
  if (!gun->shouldShow) return;
  // At 90 degrees per second, a 0.02 s frame allows a turn of 1.8 degrees.
  const float step = turnRate * runtime().clock().frameTime();
  aim.setRotation(engine::rotateTowards(aim.rotation(), engine::lookRotation(chest - aim.position()), step));
}

}  // namespace game
