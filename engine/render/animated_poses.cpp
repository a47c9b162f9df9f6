/*
 * Works out the matrices objects are drawn with, by adding lunge, fall and leg swing to their
 * local poses. beginFrame must run before a frame's first worldMatrix call: it sets the time the
 * lunges are measured against and drops the cached matrices, which would otherwise show old poses.
 * worldMatrix climbs to the root and caches on the way back, so children share their parent's
 * result and inherit its offsets. Lunge timing lives on across frames in attacks_, as lungeWeight
 * reads only a flag from the Animator.
 */
#include "engine/render/animated_poses.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/scene_object.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>

namespace engine::render {

namespace {

float easeInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

bool isLegName(const std::string& name) {
  return name.size() >= 3 && std::tolower(static_cast<unsigned char>(name[0])) == 'l' &&
         std::tolower(static_cast<unsigned char>(name[1])) == 'e' &&
         std::tolower(static_cast<unsigned char>(name[2])) == 'g';
}

Animator* nearestAnimatorAbove(const SceneObject& object) {
  // The search starts at the parent, so an Animator on the leg itself does not count.
  for (SceneObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (auto* animator = up->getComponent<Animator>(); animator != nullptr && animator->isActiveAndEnabled()) {
      return animator;
    }
  }
  return nullptr;
}

// Legs alternate: every other leg among its siblings swings the other way.
int legParity(const SceneObject& leg) {
  if (leg.parent() == nullptr) return 0;
  int legsBefore = 0;
  for (SceneObject* sibling : leg.parent()->children()) {
    if (sibling == &leg) break;
    if (isLegName(sibling->name())) ++legsBefore;
  }
  return legsBefore % 2;
}

glm::mat4 deathFall(const ClipPlayer& player) {
  if (player.currentClip() != "Death") return glm::mat4(1.0f);
  const AnimationClip* clip = player.findClip("Death");
  const float length = std::min(clip != nullptr ? clip->length : 1.0f, AnimatedPoses::kFallSeconds);
  // A clip of 0.5 s falls in 0.5 s, a 2 s clip in 0.8 s; the floor of 0.01 avoids dividing by
  // zero.
  const float fallen = easeInOut(player.time() / std::max(length, 0.01f));
  return glm::rotate(glm::mat4(1.0f), glm::radians(90.0f * fallen), glm::vec3(0, 0, 1));
}

}  // namespace

void AnimatedPoses::beginFrame(double now) {
  now_ = now;
  worlds_.clear();
  // Drops timings whose animator is gone, so the map does not grow with destroyed objects.
  std::erase_if(attacks_, [](const auto& entry) { return !entry.second.animator; });
}

const glm::mat4& AnimatedPoses::worldMatrix(const SceneObject& object) {
  if (auto found = worlds_.find(&object); found != worlds_.end()) return found->second;
  const glm::mat4 parent = object.parent() != nullptr ? worldMatrix(*object.parent()) : glm::mat4(1.0f);
  // The offset stands rightmost, so it acts in the object's own space before its local pose.
  return worlds_[&object] = parent * object.transform().localMatrix() * offsetOf(object);
}

glm::mat4 AnimatedPoses::offsetOf(const SceneObject& object) {
  glm::mat4 offset(1.0f);
  if (const auto* animator = object.getComponent<Animator>(); animator != nullptr && animator->isActiveAndEnabled()) {
    const float lunge = lungeWeight(*animator);
    if (lunge > 0.0f) {
      offset = glm::translate(offset, glm::vec3(0, 0, kLungeReach * lunge));
      offset = glm::rotate(offset, glm::radians(kLungeDipDegrees * lunge), glm::vec3(1, 0, 0));
    }
  }
  if (const auto* player = object.getComponent<ClipPlayer>(); player != nullptr && player->isEnabled()) {
    offset = offset * deathFall(*player);
  }
  if (isLegName(object.name())) offset = offset * legSwing(object);
  return offset;
}

float AnimatedPoses::lungeWeight(const Animator& animator) {
  const bool attacking = animator.getBool("isAttack");
  auto [entry, isNew] = attacks_.try_emplace(&animator);
  AttackTiming& timing = entry->second;
  // A new Animator may reuse a destroyed one's address; the handle tells them apart and the timing
  // starts afresh.
  if (isNew || timing.animator.get() != &animator) {
    timing = AttackTiming{Handle<Animator>(const_cast<Animator*>(&animator)), attacking, -1e9};
  } else if (timing.attacking != attacking) {
    timing.attacking = attacking;
    timing.since = now_;
  }
  const auto elapsed = static_cast<float>(now_ - timing.since);
  // 0.075 s into an attack the weight is 0.5: a reach of 0.3 and a dip of 5 degrees.
  return attacking ? easeInOut(elapsed / kLungeIn) : 1.0f - easeInOut(elapsed / kLungeOut);
}

glm::mat4 AnimatedPoses::legSwing(const SceneObject& leg) {
  const Animator* animator = nearestAnimatorAbove(leg);
  if (animator == nullptr || !animator->getBool("isRun")) return glm::mat4(1.0f);
  // Adding pi puts odd legs in opposition; one full swing takes 1 / 1.6 = 0.625 s of state time.
  const float phase = static_cast<float>(animator->stateTime()) * kStridesPerSecond * glm::two_pi<float>() +
                      (legParity(leg) == 1 ? glm::pi<float>() : 0.0f);
  return glm::rotate(glm::mat4(1.0f), glm::radians(kLegSwingDegrees) * std::sin(phase), glm::vec3(1, 0, 0));
}

}  // namespace engine::render
