#pragma once
// Holds a tram (or any object) at one fixed orientation every frame: no pitch or roll, a
// heading of 90 degrees in its parent's axes, whatever moves it.

#include "engine/core/component.h"

namespace game {

class StraightTram : public engine::Component {
 public:
  void onFrame() override;
};

}  // namespace game
