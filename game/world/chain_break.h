#pragma once
// A chain of the level, held by a physics joint on this object: when the joint breaks, the
// level fails. The gameplay manager turns the fail flag into the fail panel on the next
// frame, and only once, however many links break.

#include "engine/core/component.h"

namespace game {

class ChainBreak : public engine::Component {
 public:
  void onJointBroken(float breakForce) override;
};

}  // namespace game
