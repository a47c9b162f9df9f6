#pragma once
// The player's control of the dinosaur: every frame the move stick (engine::Input's move
// vector: a gamepad, the touch stick, W/A/S/D or the arrows) walks the character motor of
// this object, seen from the free-look camera, so "up" always walks away from the camera.
// Starting and stopping run the scene's bindings, which the dinosaur uses for its running
// animation (AnimationLoader.run and idle).

#include "engine/camera/camera_rig.h"
#include "engine/core/component.h"
#include "engine/ui/operation_binding.h"

#include <vector>

namespace game {

class StickSteering : public engine::Component {
 public:
  /// The camera the stick is read against; without one the stick's up is world +Z.
  engine::Handle<engine::CameraRig> camera;
  /// Run when the dinosaur starts walking, and when it stops.
  std::vector<engine::OperationBinding> startedMoving;
  std::vector<engine::OperationBinding> stoppedMoving;

  void onFrame() override;

 private:
  void runBindings(const std::vector<engine::OperationBinding>& bindings);
  bool moving_ = false;
};

}  // namespace game
