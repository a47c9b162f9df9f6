#pragma once
// Keeps its camera on a sphere round `target`: `distance` away, at the yaw and pitch it read
// from its own placement on creation, looking at the target. Angular velocities turn it and
// decay at `smoothTime` per second; the pitch is held in [yMinLimit, yMaxLimit]. Nothing in
// the game feeds the velocities, so in practice the camera keeps its angles and follows.
//
// The pitch is read as the engine reports Euler angles, 0..360: a camera pitched 10° up reads
// 350, which ClampAngle does not wrap, so it is clamped to yMaxLimit and looks steeply down.

#include "engine/core/component.h"

namespace game {

class OrbitCam : public engine::Component {
 public:
  /// What is orbited; while it is unset the camera stays where it is.
  engine::ObjectHandle target;
  /// Orbit radius, m.
  float distance = 5.0f;
  /// Pitch limits, degrees.
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  /// Decay rate of the velocities, per second.
  float smoothTime = 2.0f;
  /// Current yaw and pitch, degrees.
  float rotationYAxis = 0.0f;
  float rotationXAxis = 0.0f;
  /// Yaw and pitch velocities, degrees per frame.
  float velocityX = 0.0f;
  float velocityY = 0.0f;

  void onCreate() override;
  void onAfterAnimation() override;

  /// Wraps once (below -360 adds 360, then above 360 takes 360 off) and clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);
};

}  // namespace game
