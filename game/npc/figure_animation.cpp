/*
 * Translates the bools on the object's own Animator into flags, playback speed and a fall on a
 * separate figure. Movement is measured from the change in position since the last frame in which
 * time passed. Death is handled first and returns early, and fell_ limits the clip and effect to
 * one start.
 */
#include "game/npc/figure_animation.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "game/npc/enemy_contract.h"
#include "game/player/dinosaur_rig.h"

#include <cmath>

namespace game {

RAMPAGE_COMPONENT(FigureAnimation) {
  d.field("pose", &FigureAnimation::pose);
  d.field("clips", &FigureAnimation::clips);
  d.field("deathEffect", &FigureAnimation::deathEffect);
  d.field("jabSeconds", &FigureAnimation::jabSeconds);
}

namespace {
/// Slower than this, in units per second, the figure stands.
constexpr float kWalkingSpeed = 0.3f;
constexpr float kRunStrideScale = 1.8f;
}  // namespace

void FigureAnimation::onStart() { lastPosition_ = object().transform().position(); }

void FigureAnimation::onFrame() {
  const auto* contract = object().getComponent<engine::Animator>();
  if (contract == nullptr || !pose) return;
  const glm::vec3 here = object().transform().position();
  const float seconds = runtime().clock().frameTime();
  // Comparing distances avoids dividing by a zero frame time. For a frame of 0.02 s the threshold
  // is 0.006 units; with no time passed the figure counts as standing.
  const bool moving = seconds > 0.0f && glm::distance(here, lastPosition_) > kWalkingSpeed * seconds;
  if (seconds > 0.0f) lastPosition_ = here;

  const bool dead = contract->getBool(kDeadBool);
  if (dead) {
    pose->setBool(std::string(kRunFlag), false);
    pose->setBool(std::string(kAttackFlag), false);
    if (!fell_ && clips) clips->play("Death");
    if (!fell_ && deathEffect) deathEffect->setActive(true);
    fell_ = true;
    return;
  }
  pose->setBool(std::string(kRunFlag), moving);
  pose->speed = contract->getBool(kCivilianRunBool) ? kRunStrideScale : 1.0f;
  // Close and standing: the fists fly. Walking up, it only walks.
  const bool fighting = contract->getBool(kCloseBool) && contract->getBool(kDetectedBool) && !moving;
  // The phase runs from 0 to 1 over jabSeconds, which must not be zero. At 0.6 the flag is on for
  // 0.3 s, then off for 0.3 s.
  const double phase = std::fmod(runtime().clock().gameTime() / jabSeconds, 1.0);
  pose->setBool(std::string(kAttackFlag), fighting && phase < 0.5);
}

}  // namespace game
