#include "game/world/camera_shake.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/hud_counter.h"
#include "game/player/dinosaur_rig.h"
#include "game/state/game_constants.h"
#include "game/world/building_objectives.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

RAMPAGE_COMPONENT(CameraShake) {
  d.field("level1Check", &CameraShake::level1Check);
  d.field("level2Check", &CameraShake::level2Check);
  d.field("level3Check", &CameraShake::level3Check);
  d.field("level4Check", &CameraShake::level4Check);
  d.field("level5Check", &CameraShake::level5Check);
  d.field("level6Check", &CameraShake::level6Check);
  d.field("level7Check", &CameraShake::level7Check);
  d.field("hitLimit", &CameraShake::hitLimit);
  d.field("hitSound", &CameraShake::hitSound);
  d.field("demolishSound", &CameraShake::demolishSound);
  d.field("Particles", &CameraShake::Particles);
  d.field("isSinking", &CameraShake::isSinking);
  d.field("oneTimeCheck", &CameraShake::oneTimeCheck);
  d.field("oneTimeLevelCheck", &CameraShake::oneTimeLevelCheck);
  d.field("debugMode", &CameraShake::debugMode);
  d.field("gpm", &CameraShake::gpm);
  d.field("shakeAmount", &CameraShake::shakeAmount);
  d.field("shakeDuration", &CameraShake::shakeDuration);
  d.field("hitBuidling", &CameraShake::hitBuidling);
  d.field("shakePercentage", &CameraShake::shakePercentage);
  d.field("startAmount", &CameraShake::startAmount);
  d.field("startDuration", &CameraShake::startDuration);
  d.field("isRunning", &CameraShake::isRunning);
  d.field("smooth", &CameraShake::smooth);
  d.field("smoothAmount", &CameraShake::smoothAmount);
  d.field("maxSpeed", &CameraShake::maxSpeed);
  d.operation("ShakeCamera", static_cast<void (CameraShake::*)(float, float)>(&CameraShake::ShakeCamera));
  d.operation("restoreShakeValues", &CameraShake::restoreShakeValues);
}

namespace {

// In seconds of game time.
constexpr float kAbsorbWindowSeconds = 0.3f;
constexpr float kRemovalDelaySeconds = 15.0f;
// What each absorbed attack leaves for the next shake.
constexpr float kRestoredShakeAmount = 10.0f;
constexpr float kRestoredShakeDuration = 2.0f;
// A shake whose duration value has decayed to this is over.
constexpr float kShakeOverDuration = 0.1f;
// The pitch the stored building model keeps upright.
constexpr float kUprightPitchDegrees = -90.0f;

/// A rotation drawn uniformly from all rotations (Shoemake's method).
glm::quat randomRotation(engine::Random& random) {
  float u1 = random.unit();
  float u2 = random.unit() * glm::two_pi<float>();
  float u3 = random.unit() * glm::two_pi<float>();
  float a = std::sqrt(1.0f - u1);
  float b = std::sqrt(u1);
  return {b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)};
}

/// Blends two rotations along the shorter way round and normalises the result.
glm::quat normalisedLerp(glm::quat from, glm::quat to, float t) {
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void CameraShake::onCreate() {
  if (debugMode) ShakeCamera();
}

void CameraShake::onFrame() {
  if (!isSinking) return;
  engine::Transform& t = object().transform();
  t.translate(-t.forward() * maxSpeed * runtime().clock().frameTime());
}

// The engine ends a switched-off object's routines; the flag must not outlive the routine.
void CameraShake::onDisabled() { isRunning = false; }

void CameraShake::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

void CameraShake::touchedBy(engine::SceneObject& other) {
  if (!object().compareTag("building") || !other.compareTag(kAttackVolumeTag)) return;
  if (hitBuidling == hitLimit) {
    demolish();
  } else if (!oneTimeCheck) {
    absorbAttack();
  }
}

void CameraShake::demolish() {
  ShakeCamera();
  isSinking = true;
  Particles->setActive(true);
  demolishSound->play();
  scene().removeAfter(object(), kRemovalDelaySeconds);
  countObjective();
}

void CameraShake::absorbAttack() {
  ShakeCamera();
  hitSound->play();
  oneTimeCheck = true;
  callLater("restoreShakeValues", kAbsorbWindowSeconds);
}

// Looks at the level only, not the mode: City and Jungle share level roots, and buildings
// stand only in the City.
void CameraShake::countObjective() {
  if (oneTimeLevelCheck) return;
  int level = GameConstants::activeLevel;
  auto suffix = buildingCounterSuffix(level);
  if (!suffix || !flagForLevel(level)) return;
  GameConstants::enemyBuilding += 1;
  writeHudCounter(*gpm->BuildingScore, GameConstants::enemyBuilding, *suffix);
  oneTimeLevelCheck = true;
}

bool CameraShake::flagForLevel(int level) const {
  const std::array flags{level1Check, level2Check, level3Check, level4Check, level5Check, level6Check, level7Check};
  return level >= 1 && level <= static_cast<int>(flags.size()) && flags[level - 1];
}

void CameraShake::restoreShakeValues() {
  shakeAmount = kRestoredShakeAmount;
  shakeDuration = kRestoredShakeDuration;
  hitBuidling += 1;
  oneTimeCheck = hitBuidling == hitLimit;
}

void CameraShake::ShakeCamera() {
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) startRoutine(Shake());
}

void CameraShake::ShakeCamera(float amount, float duration) {
  shakeAmount += amount;
  shakeDuration += duration;
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) startRoutine(Shake());
}

// One step per frame. The duration value decays by the frame time each frame, and the
// strength follows it in proportion, so a shake that starts at 2 lasts about 3 s.
engine::Routine CameraShake::Shake() {
  isRunning = true;
  engine::Transform& t = object().transform();
  while (shakeDuration > kShakeOverDuration) {
    float frameTime = runtime().clock().frameTime();
    float yaw = randomRotation(runtime().random()).y * shakeAmount;
    float roll = t.rotation().z;
    shakePercentage = shakeDuration / startDuration;
    shakeAmount = startAmount * shakePercentage;
    shakeDuration = std::lerp(shakeDuration, 0.0f, std::clamp(frameTime, 0.0f, 1.0f));
    glm::quat target = engine::eulerDegreesToQuat({kUprightPitchDegrees, yaw, roll});
    if (smooth) {
      float blend = std::clamp(frameTime * smoothAmount, 0.0f, 1.0f);
      t.setLocalRotation(normalisedLerp(t.localRotation(), target, blend));
    } else {
      t.setLocalRotation(target);
    }
    co_await engine::nextFrame();
  }
  isRunning = false;
}

}  // namespace game
