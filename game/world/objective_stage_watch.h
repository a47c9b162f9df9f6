#pragma once
// Scene wiring for two-stage scripted levels: in the frame after the first objective is
// cleared (GameConstants::firstObjectiveCleared turns true), objects are switched off and on,
// so the second stage's target appears and the first one's goes.

#include "engine/core/component.h"

#include <vector>

namespace game {

class ObjectiveStageWatch : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> switchOff;
  std::vector<engine::ObjectHandle> switchOn;

  void onFrame() override;

 private:
  bool done_ = false;
};

}  // namespace game
