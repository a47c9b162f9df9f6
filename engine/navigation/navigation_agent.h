#pragma once
// Walks its object over the ground to a destination, in game time: in a straight line, or
// through a list of waypoints, at `speed`, turning towards the way it goes at
// `angularSpeed`. Heights are left alone: distances and motion are measured over the
// ground plane (x and z), so a walker on a slope keeps the height its terrain gives it.
//
// The agent stops `stoppingDistance` short of the destination and reads as arrived there;
// if it is pushed back out of that reach it walks in again. `isStopped` holds it in place
// without forgetting where it was going; switching the component off does the same.

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class NavigationAgent : public Component {
 public:
  /// Units per second over the ground.
  float speed = 3.5f;
  /// Units short of the destination at which the agent stops.
  float stoppingDistance = 0.0f;
  /// Degrees per second of turning towards the direction of travel; 0 does not turn.
  float angularSpeed = 120.0f;
  /// Held in place while set; the destination is kept.
  bool isStopped = false;

  /// Heads for `position` in a straight line.
  void setDestination(glm::vec3 position);
  /// Heads through `waypoints` in order; the last one is the destination.
  void setPath(std::vector<glm::vec3> waypoints);
  /// Forgets the destination; the agent stands.
  void resetPath() { corners_.clear(); }

  bool hasPath() const { return !corners_.empty(); }
  /// Where the agent is going; its own position when it has no path.
  glm::vec3 destination() const;
  /// Units over the ground still to walk along the remaining waypoints; 0 without a path.
  float remainingDistance() const;
  /// Has a destination and is within stopping distance of it.
  bool hasArrived() const;
  /// Units per second moved in the last frame.
  glm::vec3 velocity() const { return velocity_; }

  void onFrame() override;

 private:
  /// Moves up to `budget` units along the corners; returns the way it went.
  glm::vec3 walk(float budget);
  void turnTowards(glm::vec3 direction, float seconds);

  std::vector<glm::vec3> corners_;  // waypoints still ahead; the last is the destination
  glm::vec3 velocity_{0.0f};
};

}  // namespace engine
