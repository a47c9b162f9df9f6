/*
 * Keeps an animator's parameters, state time and IK goals, and lets sibling components set those
 * goals once a frame. Enabling it registers it with the scene's AnimationSystem, which then calls
 * animate(); that advances the time and runs the IK pass over a cached list of receivers.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <algorithm>

namespace engine {

RAMPAGE_COMPONENT(Animator) {
  d.field("speed", &Animator::speed);
  d.field("ikPass", &Animator::ikPass);
  d.field("parameters", &Animator::parameters);
  d.field("bones", &Animator::bones);
  d.operation("setBool", &Animator::setBool);
  d.operation("setSpeed", &Animator::setSpeed);
}

bool Animator::getBool(std::string_view name) const {
  auto it = parameters.values.find(name);
  return it != parameters.values.end() && it->second;
}

SceneObject* Animator::boneTransform(std::string_view bone) const {
  if (bones.empty()) {
    if (!reportedNoBones_) {
      reportedNoBones_ = true;
      logWarning("Animator on {} has no humanoid bones; asked for \"{}\"", object().path(), bone);
    }
    return nullptr;
  }
  SceneObject* found = bones.find(bone);
  // insert() reports true only for a name not seen before, so each missing bone is logged once per
  // animator.
  if (found == nullptr && reportedMissingBones_.insert(std::string(bone)).second) {
    logWarning("Animator on {} has no bone \"{}\"", object().path(), bone);
  }
  return found;
}

void Animator::setIkPosition(IkLimb limb, glm::vec3 worldPosition) { goal(limb).position = worldPosition; }
void Animator::setIkPositionWeight(IkLimb limb, float weight) {
  goal(limb).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::setIkRotation(IkLimb limb, glm::quat worldRotation) { goal(limb).rotation = worldRotation; }
void Animator::setIkRotationWeight(IkLimb limb, float weight) {
  goal(limb).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::animate(float frameSeconds) {
  // A frame of 0.02 seconds at speed 0.5 adds 0.01. At speed 0 the time stands still but the IK
  // pass still runs.
  stateTime_ += static_cast<double>(frameSeconds) * speed;
  if (ikPass) runIkPass();
}

const std::vector<Animator::IkReceiverEntry>& Animator::ikReceivers() {
  const Scene& current = scene();
  // Both scene and version must match, as another scene could have the same version number.
  if (ikReceiversScene_ == &current && ikReceiversLayout_ == current.layoutVersion()) return ikReceivers_;
  ikReceivers_.clear();
  for (const auto& component : object().components()) {
    auto* receiver = dynamic_cast<IkPassReceiver*>(component.get());
    if (receiver != nullptr) ikReceivers_.push_back({component.get(), receiver});
  }
  ikReceiversScene_ = &current;
  ikReceiversLayout_ = current.layoutVersion();
  return ikReceivers_;
}

void Animator::runIkPass() {
  // Goals do not carry over between passes: a receiver must set its goals again each frame to keep
  // them.
  goals_ = {};
  for (const IkReceiverEntry& entry : ikReceivers()) {
    // Asked at each pass because the cached list holds disabled receivers as well.
    if (!entry.component->isActiveAndEnabled()) continue;
    scene().guarded(*entry.component, "onIkPass", [&] { entry.receiver->onIkPass(*this); });
  }
}

// Runs on each enabling; track() ignores an animator it already holds.
void Animator::onEnabled() { scene().system<AnimationSystem>().track(*this); }

}  // namespace engine
