#pragma once
// Scene wiring for the health icons: runs its bindings in the frame after
// GameConstants::hitCount has changed (the HUD's UserHealth.changeHealth), so the icons follow
// the props and triggers that raise the count without those knowing the HUD.

#include "engine/core/component.h"
#include "engine/ui/operation_binding.h"

#include <vector>

namespace game {

class HitCountWatch : public engine::Component {
 public:
  std::vector<engine::OperationBinding> changed;

  void onFrame() override;

 private:
  int seen_ = 0;  // the count a level starts with; a count raised while the HUD was hidden is caught up
};

}  // namespace game
