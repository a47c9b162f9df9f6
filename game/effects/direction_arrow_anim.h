#pragma once
// Three arrows lit one after the other, `interval` seconds each, for ever: a full cycle is
// three intervals (2.1 s by default). A missing arrow stops the cycle there.

#include "engine/core/component.h"

#include <vector>

namespace game {

class DirectionArrowAnim : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> Arrows;
  /// Seconds between steps.
  float interval = 0.7f;

  void onStart() override;
  void one();
  void two();
  void three();

 private:
  void light(long lit, const char* next);
};

}  // namespace game
