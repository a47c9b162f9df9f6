#pragma once
// Scene wiring for scripted levels: when the dinosaur (tag "Player") starts to overlap this
// trigger, objects are switched off and on and the bindings run, in that order. With `once`
// (the default) only the first touch counts. Challenge scenes start their sequences with it:
// the truck's pick-up, the civilian's walk home, a jump's take-off, a fail.

#include "engine/core/component.h"
#include "engine/ui/operation_binding.h"

#include <vector>

namespace game {

class PlayerTrigger : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> switchOff;
  std::vector<engine::ObjectHandle> switchOn;
  std::vector<engine::OperationBinding> entered;
  /// Only the first touch counts.
  bool once = true;
  /// The trigger has been touched.
  bool fired = false;

  void onTriggerEntered(engine::Collider& other) override;
  /// What a touch by `other` does.
  void touchedBy(engine::SceneObject& other);
};

}  // namespace game
