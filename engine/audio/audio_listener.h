#pragma once
// The scene's ears: one per scene. While no listener is enabled the scene is silent (the
// game disables its listener under the pause, fail and complete panels); sounds still
// start, and are recorded as not audible.

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  void onEnabled() override;
  void onDisabled() override;
};

}  // namespace engine
