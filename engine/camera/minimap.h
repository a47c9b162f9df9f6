#pragma once
// The minimap's eye: it hangs straight above its target at a set height, looking down, so a
// top-down Camera on the same object (orthographic, drawn into a corner) shows the ground
// around the target. North (world +Z) is up on the map unless it turns with the target.
// With no target it does nothing.

#include "engine/core/component.h"

namespace engine {

class Minimap : public Component {
 public:
  ObjectHandle target;
  /// Units above the target.
  float height = 40.0f;
  /// Keep the target's heading at the top of the map instead of north.
  bool turnWithTarget = false;

  /// Follows `object` from the next frame on; an empty handle stops following.
  void setTarget(ObjectHandle object) { target = object; }

  void onAfterAnimation() override;
};

}  // namespace engine
