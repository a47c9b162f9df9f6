#pragma once
// Moves its object along a MotionPath at a set speed, in game time: start from the
// beginning, pause for as long as needed, resume from the same point, change speed, stop.
// Positions are taken by arc length, so the speed along the curve is what `speed` says.
//
// At the end of the path a looping follower carries on from the start (seamlessly on a
// closed path); any other follower stops on the last point, reads as arrived, and calls
// `arrivedOperation` by name on the components of its object.
//
// A missing path, or one without waypoints, is logged when the follower starts, and the
// follower stays where it is.

#include "engine/core/component.h"
#include "engine/motion/motion_path.h"

#include <string>

namespace engine {

class PathFollower : public Component {
 public:
  Handle<MotionPath> path;
  /// Units per second along the path; a negative speed travels it backwards.
  float speed = 5.0f;
  /// Go round again at the end instead of stopping.
  bool loop = false;
  /// Turn the object to face along the path as it goes.
  bool orientToPath = true;
  /// Start following when the component starts.
  bool startOnStart = true;
  /// Called by name on this object's components when the end is reached (empty: none).
  std::string arrivedOperation;

  /// Puts the object at the start of the path and sets off.
  void startFollowing();
  /// Holds the object where it is until resume(), however long that takes.
  void pause();
  /// Carries on from where pause() held it; nothing when not paused.
  void resume();
  /// Sets the speed in units per second; a paused follower stays paused.
  void setSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
  /// Stops where it is; only startFollowing() sets off again.
  void stop();

  bool isMoving() const { return state_ == State::Moving; }
  bool isPaused() const { return state_ == State::Paused; }
  bool hasArrived() const { return state_ == State::Arrived; }
  /// Units along the path from its start to where the object is.
  float distanceAlong() const { return distance_; }

  void onStart() override;
  void onFrame() override;

 private:
  enum class State { Idle, Moving, Paused, Arrived };

  /// The path's curve, or null (logged) when there is nothing to follow.
  const PathCurve* followableCurve();
  void place(const PathCurve& curve);
  void arrive();

  State state_ = State::Idle;
  float distance_ = 0.0f;
};

}  // namespace engine
