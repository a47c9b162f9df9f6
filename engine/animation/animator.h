#pragma once
// The animation state of a character or prop, as data: boolean parameters that game code
// sets ("isRun", "isAttack"), a playback speed, IK goals for the limbs (ik_goal.h) and the
// humanoid bones of its rig (humanoid_bones.h). There is no skeletal animation here; a
// renderer may show the state, and helpers turn bone objects after animation.
//
// Once a frame, in the animation phase (AnimationSystem), an active and enabled Animator
// advances its state time by frame time x speed and then runs its IK pass.

#include "engine/animation/bool_parameters.h"
#include "engine/animation/humanoid_bones.h"
#include "engine/animation/ik_goal.h"
#include "engine/core/component.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
 public:
  float speed = 1.0f;  ///< playback speed; 0 freezes the state (a stopped machine)
  bool ikPass = true;  ///< whether the IK pass runs (the layer has IK enabled)
  BoolParameters parameters;
  HumanoidBones bones;

  /// Sets a boolean parameter; any name may be used.
  void setBool(const std::string& name, bool value) { parameters.values[name] = value; }
  /// A boolean parameter; false when it was never set.
  bool getBool(std::string_view name) const;
  void setSpeed(float value) { speed = value; }

  /// Game seconds the state machine has run, scaled by speed.
  double stateTime() const { return stateTime_; }

  /// The object mapped to humanoid bone `bone` ("RightLowerArm"); null when the rig has no
  /// such bone. An Animator with no bones at all logs that once.
  SceneObject* boneTransform(std::string_view bone) const;

  // --- IK goals, for IkPassReceivers during the pass; weights are clamped to 0..1 ---
  void setIkPosition(IkLimb limb, glm::vec3 worldPosition);
  void setIkPositionWeight(IkLimb limb, float weight);
  void setIkRotation(IkLimb limb, glm::quat worldRotation);
  void setIkRotationWeight(IkLimb limb, float weight);
  /// The goal of `limb` set in the last IK pass.
  const IkGoal& ikGoal(IkLimb limb) const { return goals_[static_cast<int>(limb)]; }

  /// One frame of animation: advance, then the IK pass. Called by AnimationSystem.
  void animate(float frameSeconds);

  void onEnabled() override;

 private:
  struct IkReceiverEntry {
    Component* component;
    IkPassReceiver* receiver;
  };

  void runIkPass();
  /// The components of this object that take part in the IK pass, in component order.
  const std::vector<IkReceiverEntry>& ikReceivers();
  IkGoal& goal(IkLimb limb) { return goals_[static_cast<int>(limb)]; }

  double stateTime_ = 0.0;
  std::array<IkGoal, kIkLimbCount> goals_{};
  mutable bool reportedNoBones_ = false;
  mutable std::set<std::string, std::less<>> reportedMissingBones_;
  // Found once and kept while the scene's layout stands: the components of the object only
  // come or go through changes that move the layout version (in whichever scene the object
  // is), so the list holds until the scene or its version differs from the one it was
  // found in.
  std::vector<IkReceiverEntry> ikReceivers_;
  const Scene* ikReceiversScene_ = nullptr;
  std::uint64_t ikReceiversLayout_ = 0;
};

}  // namespace engine
