#pragma once
// How animation state shows on models built from primitives, which have no skeleton: an
// Animator with "isAttack" set lunges its object forward and dips it; legs (descendants of
// an Animator's object whose names start with "Leg") swing while "isRun" is set; an object
// whose ClipPlayer plays or holds "Death" rolls onto its side. These are offsets applied to
// the drawn pose only, computed per frame and never written back to the scene.
//
// A leg swings about its own origin, so a leg object's origin belongs at the hip.

#include "engine/core/handle.h"

#include <glm/glm.hpp>

#include <unordered_map>

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace engine::render {

class AnimatedPoses {
 public:
  /// Seconds for a lunge to reach full reach, and to come back after "isAttack" clears.
  static constexpr float kLungeIn = 0.15f;
  static constexpr float kLungeOut = 0.3f;
  /// Forward reach of a full lunge, in the object's own units, and its dip in degrees.
  static constexpr float kLungeReach = 0.6f;
  static constexpr float kLungeDipDegrees = 10.0f;
  /// Leg swing while running: peak angle in degrees and strides per second of state time.
  static constexpr float kLegSwingDegrees = 35.0f;
  static constexpr float kStridesPerSecond = 1.6f;
  /// Seconds of clip time a death fall takes (shorter when the clip is shorter).
  static constexpr float kFallSeconds = 0.8f;

  /// Starts a frame at game time `now`: forgets last frame's poses, not the attack timings.
  void beginFrame(double now);
  /// The world matrix `object` is drawn with: its pose with the offsets of it and its
  /// ancestors. Each object's matrix is worked out once per frame.
  const glm::mat4& worldMatrix(const SceneObject& object);
  /// The visual offset of `object` alone, in its local space.
  glm::mat4 offsetOf(const SceneObject& object);

 private:
  float lungeWeight(const Animator& animator);
  glm::mat4 legSwing(const SceneObject& leg);

  struct AttackTiming {
    Handle<Animator> animator;
    bool attacking = false;
    double since = -1e9;  // a lunge first seen mid-way shows at full reach
  };
  double now_ = 0.0;
  std::unordered_map<const SceneObject*, glm::mat4> worlds_;
  std::unordered_map<const Animator*, AttackTiming> attacks_;
};

}  // namespace engine::render
