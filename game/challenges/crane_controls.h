#pragma once
// Keys that drive the construction site's machine: I and K raise and lower the main arm (and
// tip the truck's basket), J and L the second segment, U and O the tool, N and M the
// excavator's bucket. Each sets the machine's rotation value while held; CraneAnimations
// turns the part by it and holds it inside its joint range.

#include "engine/core/component.h"
#include "game/npc/crane_animations.h"

namespace game {

class CraneControls : public engine::Component {
 public:
  engine::Handle<CraneAnimations> crane;
  /// The rotation value while a key is held (degrees a frame over the crane's turn factor).
  float strength = 0.1f;

  void onFrame() override;
};

}  // namespace game
