#pragma once
// Makes a panel modal: while it is shown, every press that falls inside its rect belongs to
// it, and nothing drawn under it (the buttons of lower canvases, and those earlier on its own
// canvas) hears the press, the key shortcut or the script click. Its own buttons, and anything
// drawn over it, still take presses. A panel's root object without a UiRect fills the
// screen, so putting the blocker there takes the whole screen behind the panel.

#include "engine/core/component.h"

namespace engine {

class PressBlocker : public Component {
 public:
  /// True while it takes presses: its object shown and the blocker enabled.
  bool isBlocking() const { return isActiveAndEnabled(); }
};

}  // namespace engine
