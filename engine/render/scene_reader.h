#pragma once
// Reads what a frame shows from the scene: the active cameras in draw order, the shape
// renderers with their materials and animated poses, the sky, the particles. Reading only:
// nothing here changes the scene or any component.

#include "engine/render/animated_poses.h"
#include "engine/render/frame_view.h"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::render {

/// One frame as read: what there is to see, and the cameras that see it.
struct SceneFrame {
  FrameView view;
  std::vector<CameraView> cameras;  ///< active cameras, lowest depth first
};

/// Reads frames; keeps only the timing of lunges between them (animated_poses.h).
class SceneReader {
 public:
  /// Everything the scene shows now. With no active camera, `cameras` holds one default
  /// view looking at the origin, so a scene without one still shows something.
  SceneFrame read(const Scene& scene);

 private:
  AnimatedPoses poses_;
};

}  // namespace engine::render
