#pragma once
// Two groups of lights that take turns, `frequency` seconds each: the first group on and the
// second off, then the other way round. Whole light objects are switched. The pairs follow
// `firstLights`: entries of `secondLights` past its length keep the state the scene gave
// them. A missing entry stops the cycle there.

#include "engine/core/component.h"

#include <vector>

namespace game {

class BackLightsEffect : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> firstLights;
  /// At least as long as firstLights.
  std::vector<engine::ObjectHandle> secondLights;
  /// Seconds between switches.
  float frequency = 0.5f;

  void onStart() override;
  void showFirstLight();
  void showSecondLight();

 private:
  void show(bool firstOn, const char* next);
};

}  // namespace game
