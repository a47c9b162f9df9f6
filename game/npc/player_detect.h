#pragma once
// The vision scanner of a melee enemy (EnemyAI), on a child of the enemy: a ray that sweeps
// left and right in front of it, `Angle` degrees of yaw each way, one end to the other in
// 1 / `speed` seconds, and wakes the enemy when the first thing it meets within `Range` is the
// dinosaur. Walls block the view. The enemy switches the scanner off once it is aware.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace game {

class EnemyAI;

class PlayerDetect : public engine::Component {
 public:
  /// Half width of the sweep, degrees of yaw.
  float Angle = 70.0f;
  /// Sweeps per second from one end to the other.
  float speed = 2.0f;
  /// Length of the vision ray, units.
  float Range = 50.0f;
  /// World Euler angles of the two ends, from the object's angles on creation.
  glm::vec3 pointA{0.0f};
  glm::vec3 pointB{0.0f};

  void onCreate() override;
  void onFrame() override;

  /// Where the sweep is at game time `seconds`: 0 at pointA, 1 at pointB, and back.
  float sweepAt(double seconds) const;

 private:
  EnemyAI* owner() const;
};

}  // namespace game
