#pragma once
// Keeps a vehicle upright on its path: every frame its pitch and roll are cleared and its
// heading is kept, so a slope or a bump never shows it tilted.

#include "engine/core/component.h"

namespace game {

class StraightTraffic : public engine::Component {
 public:
  void onFrame() override;
};

}  // namespace game
