#pragma once
// The free-flying inspection camera, in every scene: F2 puts a camera with CameraMovement
// where the scene's camera is and draws the scene from it, over the game's own view (the HUD
// stays); F2 again takes it away. It lives in the scene it was made in, so a scene change
// ends it. Arrows, wheel and a mouse drag fly it (camera_movement.h); the game goes on
// underneath, so the arrows still walk the dinosaur too.

#include "engine/core/handle.h"
#include "engine/core/runtime.h"

namespace game {

inline constexpr const char* kInspectionKey = "F2";

class InspectionCamera : public engine::Service {
 public:
  /// Makes sure the input service exists first: services must not be created while the
  /// runtime walks them at a frame's start.
  explicit InspectionCamera(engine::Runtime& runtime);

  void frameStart() override;
  /// Puts the inspection camera up, or takes it away.
  void toggle();
  bool isOn() const { return static_cast<bool>(camera_); }

 private:
  engine::Runtime& runtime_;
  engine::ObjectHandle camera_;
};

}  // namespace game
