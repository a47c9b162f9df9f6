#pragma once
// Writes "Screen Enabled" to the log when its object or it is switched on, and "Screen
// Disabled" when switched off, for following a screen's panels in the log.

#include "engine/core/component.h"

namespace game {

class MyTest : public engine::Component {
 public:
  void onEnabled() override;
  void onDisabled() override;
};

}  // namespace game
