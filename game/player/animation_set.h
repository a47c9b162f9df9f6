#pragma once
// A prop that swings back and forth on a fixed period ("goBack" false for the first `time`
// seconds, then flipping every `time` seconds for as long as the prop exists), and a pole
// that rises ("goUp") when the dinosaur touches it and stays up.

#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace game {

class AnimationSet : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  /// Half period of the swing, seconds of game time.
  float time = 4.0f;

  void onCreate() override;
  void onTriggerEntered(engine::Collider& other) override;

  /// Swing out, and back again after `time`.
  void goBack();
  void goBackAgain();
  /// The trigger-enter rule, for the object whose collider began to overlap the prop.
  void touchedBy(engine::SceneObject& other);
};

}  // namespace game
