/*
 * Alternates two timed operations, show and hide, each scheduling the other, so the cycle runs
 * from creation with no per-frame code. The show half reads shouldShow, which may change between
 * phases, lights the flash and, if the rate limit allows, starts the sound and line routine and
 * casts the ray. A hit on the player is taken straight off the health bar's value.
 */
#include "game/npc/muzzle_fire.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/slider.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"

namespace game {

RAMPAGE_COMPONENT(MuzzleFire) {
  d.field("muzzleFire", &MuzzleFire::muzzleFire);
  d.field("interval", &MuzzleFire::interval);
  d.field("shouldShow", &MuzzleFire::shouldShow);
  d.field("gpm", &MuzzleFire::gpm);
  d.field("fireRate", &MuzzleFire::fireRate);
  d.field("weaponRange", &MuzzleFire::weaponRange);
  d.field("hitForce", &MuzzleFire::hitForce);
  d.field("fpsCam", &MuzzleFire::fpsCam);
  d.field("shotDuration", &MuzzleFire::shotDuration);
  d.field("gunAudio", &MuzzleFire::gunAudio);
  d.field("laserLine", &MuzzleFire::laserLine);
  d.field("nextFire", &MuzzleFire::nextFire);
  d.field("amount", &MuzzleFire::amount);
  d.operation("showMuzzleFire", &MuzzleFire::showMuzzleFire);
  d.operation("hideMuzzleFire", &MuzzleFire::hideMuzzleFire);
}

void MuzzleFire::onCreate() {
  // Both handles are overwritten with what sits on this object, before the first show can use
  // them. Either may end up empty, which ShotEffect() allows for.
  laserLine.reset(object().getComponent<engine::LineRenderer>());
  gunAudio.reset(object().getComponent<engine::AudioSource>());
  showMuzzleFire();
}

// The next half of the cycle is scheduled first, so a fault in the shot cannot stop the gun.
void MuzzleFire::showMuzzleFire() {
  callLater("hideMuzzleFire", interval);
  if (!shouldShow) return;
  muzzleFire->setActive(true);
  const float now = static_cast<float>(runtime().clock().gameTime());
  // With an interval of 0.5 s the shows come 1 s apart, so a fireRate of 0.25 holds nothing back,
  // while 1.5 would drop every second shot. The test is strict: at game time 0 with nextFire 0 the
  // flash shows without a shot.
  if (now > nextFire) {
    nextFire = now + fireRate;
    startRoutine(ShotEffect());
    shoot();
  }
}

void MuzzleFire::shoot() {
  const engine::Transform& aim = fpsCam->transform();
  auto hit = engine::PhysicsWorld::of(scene()).rayCast(aim.position(), aim.forward(), weaponRange);
  if (!hit) return;
  if (hit->object->compareTag(kPlayerTag)) {
    engine::Slider& bar = *gpm->healthBar;
    bar.setValue(bar.value() - amount);
  }
  // The normal points out of the struck surface, so its negative pushes into it; a glancing shot
  // therefore pushes along the normal, not along the ray.
  if (hit->body != nullptr) hit->body->addForce(-hit->normal * hitForce, engine::ForceKind::Force);
}

void MuzzleFire::hideMuzzleFire() {
  callLater("showMuzzleFire", interval);
  // Done whatever shouldShow says, so a flash lit before the gun was held still goes out on time.
  muzzleFire->setActive(false);
}

engine::Routine MuzzleFire::ShotEffect() {
  if (gunAudio) gunAudio->play();
  if (laserLine) laserLine->setEnabled(true);
  co_await engine::waitSeconds(shotDuration);
  if (laserLine) laserLine->setEnabled(false);
}

}  // namespace game
