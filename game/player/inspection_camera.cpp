/*
 * Watches one key at the start of each frame and flips an extra camera on or off. The camera_
 * handle is the whole state: while it holds an object, toggle removes that object and clears the
 * handle; otherwise toggle builds a new one.
 */
#include "game/player/inspection_camera.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/player/camera_movement.h"

namespace game {

namespace {
// Over every camera of the game's own, the minimap included.
constexpr int kOnTop = 100;
}  // namespace

InspectionCamera::InspectionCamera(engine::Runtime& runtime) : runtime_(runtime) { runtime.service<engine::Input>(); }

void InspectionCamera::frameStart() {
  // Only looks the service up, as nothing may be created at this point; the constructor has
  // already asked for it.
  const auto* input = runtime_.tryService<engine::Input>();
  if (input != nullptr && input->wasPressed(kInspectionKey)) toggle();
}

void InspectionCamera::toggle() {
  engine::Scene& scene = runtime_.scene();
  if (camera_) {
    scene.remove(*camera_);
    camera_.reset();
    engine::logInfo("inspection camera off");
    return;
  }
  engine::SceneObject& eye = scene.createObject("InspectionCamera");
  // Searched before the new object gets its own Camera, so the search cannot return that one.
  if (auto* view = scene.findComponent<engine::Camera>()) {
    eye.transform().setPosition(view->object().transform().position());
    eye.transform().setRotation(view->object().transform().rotation());
  }
  eye.addComponent<engine::Camera>().depth = kOnTop;
  eye.addComponent<CameraMovement>();
  camera_.reset(&eye);
  engine::logInfo("inspection camera on ({} again to leave)", kInspectionKey);
}

}  // namespace game
