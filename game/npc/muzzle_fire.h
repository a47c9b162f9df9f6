#pragma once
// An enemy gun that flashes and fires on a fixed rhythm: the flash is on for `interval`
// seconds and off for as long, and each on-phase fires one shot if `fireRate` allows (with
// the initial values: once a second). A shot is an instant ray from `fpsCam` along its
// forward axis, `weaponRange` long: when the first thing it meets is the dinosaur, the
// player's health bar drops by `amount`; a body it meets is pushed away from the gun. The
// scene aims `fpsCam`; the gun never turns to the dinosaur. While `shouldShow` is false the
// cycle runs on, but nothing flashes or fires.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/materials/line_renderer.h"

class GamePlayManager;

namespace game {

class MuzzleFire : public engine::Component {
 public:
  /// The muzzle flash, switched on and off by the cycle.
  engine::ObjectHandle muzzleFire;
  /// Seconds of each half of the show/hide cycle.
  float interval = 0.5f;
  bool shouldShow = false;
  /// Whose health bar the hits lower.
  engine::Handle<GamePlayManager> gpm;
  /// Least game seconds between two shots.
  float fireRate = 0.25f;
  /// Length of the shot ray, units.
  float weaponRange = 50.0f;
  /// Force on a body the ray meets.
  float hitForce = 100.0f;
  /// The aim: shots start at its position and run along its forward axis.
  engine::ObjectHandle fpsCam;
  /// Seconds the laser line shows per shot.
  float shotDuration = 0.07f;
  /// The shot sound and the visible shot, both on the gun's own object.
  engine::Handle<engine::AudioSource> gunAudio;
  engine::Handle<engine::LineRenderer> laserLine;
  /// Game time after which the next shot may go.
  float nextFire = 0.0f;
  /// Health taken from the player per hit.
  float amount = 10.0f;

  void onCreate() override;

  void showMuzzleFire();
  void hideMuzzleFire();
  /// The shot's sound and laser line.
  engine::Routine ShotEffect();

 private:
  void shoot();
};

}  // namespace game
