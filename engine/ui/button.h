#pragma once
// A button: when pressed (a click, a touch, a script's `press`), it runs its bindings in
// order, each on its own so that one bad binding is logged, naming the button, and the rest
// still run. A button does nothing while it is not interactable or not active and enabled.

#include "engine/core/component.h"
#include "engine/ui/operation_binding.h"

#include <vector>

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<OperationBinding> onClick;

  /// Runs the bindings when interactable, active and enabled; true when it ran them.
  bool press();
  /// The operation scripts and bindings use to switch the button on and off.
  void setInteractable(bool value) { interactable = value; }
  /// True when a press would run the bindings now.
  bool acceptsPress() const { return interactable && isActiveAndEnabled(); }

 private:
  bool pressing_ = false;  // its bindings are running: pressing it again would never end
};

}  // namespace engine
