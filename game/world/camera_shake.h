#pragma once
// A destructible City building. It absorbs `hitLimit` attacks of the dinosaur's attack volume,
// wobbling after each, one per 0.3 s window; the attack after that demolishes it: sound, dust,
// it sinks into the ground along its own -forward axis and is removed 15 s later. When the
// building is an objective of the level being played it raises GameConstants::enemyBuilding
// once and rewrites the building HUD counter. Despite the name it shakes the building, never
// a camera.
//
// The building model is stored pitched -90 degrees about X, so its local forward axis points
// up: the shake keeps that pitch and the sink moves it straight down.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class GamePlayManager;

namespace game {

class CameraShake : public engine::Component {
 public:
  /// Flag N marks the building as an objective of City level N (level 4 has none).
  bool level1Check = false;
  bool level2Check = false;
  bool level3Check = false;
  bool level4Check = false;
  bool level5Check = false;
  bool level6Check = false;
  bool level7Check = false;
  /// Attacks absorbed before the next one demolishes it; 0: the first attack does.
  int hitLimit = 0;
  engine::Handle<engine::AudioSource> hitSound;
  engine::Handle<engine::AudioSource> demolishSound;
  /// The demolition effect; off until the building falls.
  engine::ObjectHandle Particles;
  bool isSinking = false;
  /// Attack gate: set while an attack is absorbed, and for good once worn out.
  bool oneTimeCheck = false;
  /// The building has been counted; it never counts twice.
  bool oneTimeLevelCheck = false;
  /// Shake once as soon as the building is created.
  bool debugMode = false;
  engine::Handle<GamePlayManager> gpm;
  /// Degrees of yaw of the current shake; 10 after each absorbed attack, decaying.
  float shakeAmount = 0.0f;
  /// The shake's decaying duration value; 2 after each absorbed attack. About 1/s decay.
  float shakeDuration = 0.0f;
  /// Attacks absorbed so far (the spelling is the building's own).
  int hitBuidling = 0;
  float shakePercentage = 0.0f;
  float startAmount = 0.0f;
  float startDuration = 0.0f;
  /// The shake routine runs; there is at most one per building.
  bool isRunning = false;
  /// Blend towards each shake pose instead of jumping to it.
  bool smooth = false;
  /// Blend rate of the smoothed shake, per second.
  float smoothAmount = 5.0f;
  /// Sinking speed, units per second.
  float maxSpeed = 0.25f;

  void onCreate() override;
  void onFrame() override;
  void onDisabled() override;
  void onTriggerEntered(engine::Collider& other) override;

  /// Starts a shake with the current amount and duration as its start values.
  void ShakeCamera();
  /// Adds to the current shake and starts it with the sums as start values.
  void ShakeCamera(float amount, float duration);
  /// 0.3 s after an absorbed attack: counts it and reopens the gate, unless worn out.
  void restoreShakeValues();
  /// The attack rule, for the object whose collider began to overlap the building.
  void touchedBy(engine::SceneObject& other);

 private:
  void demolish();
  void absorbAttack();
  void countObjective();
  bool flagForLevel(int level) const;
  engine::Routine Shake();
};

}  // namespace game
