#pragma once
// A free-flying inspection camera. Every frame the scroll wheel moves it up and forward in
// world axes at once, the arrow keys move it along world X (Right, Left) and Z (Up, Down) at
// `speed`, each key on its own, and while the primary mouse button is held the mouse turns
// it: yaw without limit, pitch held in [minY, maxY]. Both angles start at 0, so the first
// drag snaps the view level, facing world +Z, plus the drag.

#include "engine/core/component.h"

namespace game {

class CameraMovement : public engine::Component {
 public:
  /// Arrow-key speed, m/s.
  float speed = 2.0f;
  /// Metres per scroll-wheel unit.
  float zoomSpeed = 2.0f;
  /// Pitch limits, degrees.
  float minY = -45.0f;
  float maxY = 45.0f;
  /// Degrees per second per mouse axis unit.
  float sensX = 100.0f;
  float sensY = 100.0f;
  /// Accumulated pitch and yaw, degrees.
  float rotationY = 0.0f;
  float rotationX = 0.0f;

  void onFrame() override;
};

}  // namespace game
