/*
 * Carries the object along a path's curve by a distance that advances with speed and frame time.
 * startFollowing() sets the distance and enters Moving; onFrame() advances in that state alone,
 * and place() turns the distance into a position and, if asked, a facing. The curve is fetched
 * again each frame, so a path that bends under way is still followed. Without `loop`, reaching the
 * end leads to arrive().
 */
#include "engine/motion/path_follower.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/motion/call_by_name.h"

#include <algorithm>
#include <cmath>

namespace engine {

RAMPAGE_COMPONENT(PathFollower) {
  d.field("path", &PathFollower::path);
  d.field("speed", &PathFollower::speed);
  d.field("loop", &PathFollower::loop);
  d.field("orientToPath", &PathFollower::orientToPath);
  d.field("startOnStart", &PathFollower::startOnStart);
  d.field("arrivedOperation", &PathFollower::arrivedOperation);
  d.operation("startFollowing", &PathFollower::startFollowing);
  d.operation("pause", &PathFollower::pause);
  d.operation("resume", &PathFollower::resume);
  d.operation("setSpeed", &PathFollower::setSpeed);
  d.operation("stop", &PathFollower::stop);
}

void PathFollower::onStart() {
  if (startOnStart) startFollowing();
}

const PathCurve* PathFollower::followableCurve() {
  MotionPath* motionPath = path.get();
  if (motionPath == nullptr) {
    logError("PathFollower.path is empty; not moving ({})", scene().describe(*this));
    return nullptr;
  }
  const PathCurve& curve = motionPath->curve();
  if (curve.empty()) {
    logError("PathFollower.path {} has no waypoints; not moving ({})", motionPath->object().path(),
             scene().describe(*this));
    return nullptr;
  }
  return &curve;
}

void PathFollower::startFollowing() {
  // Idle first, so a failed start leaves the follower at rest even if it was moving before.
  state_ = State::Idle;
  const PathCurve* curve = followableCurve();
  if (curve == nullptr) return;
  // A backward run begins at the far end: speed -5 on a length of 20 starts at 20.
  distance_ = speed < 0.0f ? curve->length() : 0.0f;
  state_ = State::Moving;
  place(*curve);
}

void PathFollower::pause() {
  // Pausing from Moving alone keeps a later resume() from setting off an idle or arrived follower.
  if (state_ == State::Moving) state_ = State::Paused;
}

void PathFollower::resume() {
  if (state_ == State::Paused) state_ = State::Moving;
}

void PathFollower::stop() { state_ = State::Idle; }

void PathFollower::onFrame() {
  if (state_ != State::Moving) return;
  float seconds = runtime().clock().frameTime();
  if (seconds <= 0.0f) return;
  const PathCurve* curve = followableCurve();
  if (curve == nullptr) {
    state_ = State::Idle;  // the path lost its waypoints: said once, then hold
    return;
  }
  float length = curve->length();
  distance_ += speed * seconds;
  if (loop && length > 0.0f) {
    // With a length of 20, 21.5 wraps to 1.5; going backwards, -3 stays -3 under fmod and becomes
    // 17.
    if (distance_ < 0.0f || distance_ >= length) {  // fmod would give it back unchanged otherwise
      distance_ = std::fmod(distance_, length);
      if (distance_ < 0.0f) distance_ += length;
    }
    place(*curve);
    return;
  }
  // A speed of zero never counts as arriving, even at an end. A looping path of no length also
  // gets here; the `loop` test below keeps it from arriving.
  bool reachedEnd = speed > 0.0f ? distance_ >= length : speed < 0.0f && distance_ <= 0.0f;
  distance_ = std::clamp(distance_, 0.0f, length);
  place(*curve);
  if (reachedEnd && !loop) arrive();
}

void PathFollower::place(const PathCurve& curve) {
  Transform& transform = object().transform();
  if (!orientToPath) {
    transform.setPosition(curve.pointAt(distance_));
    return;
  }
  auto [position, direction] = curve.pointAndDirectionAt(distance_);
  glm::vec3 heading = direction * (speed < 0.0f ? -1.0f : 1.0f);
  // The direction is zero on a curve without length; the object then keeps its facing.
  if (heading != glm::vec3(0.0f)) {
    transform.setPositionAndLookAt(position, position + heading);
  } else {
    transform.setPosition(position);
  }
}

void PathFollower::arrive() {
  // Set before the call, so an operation that calls startFollowing() is not overwritten with
  // Arrived.
  state_ = State::Arrived;
  if (arrivedOperation.empty()) return;
  if (!callOnObject(object(), arrivedOperation)) {
    logError("PathFollower.arrivedOperation: no component has an operation \"{}\" ({})", arrivedOperation,
             scene().describe(*this));
  }
}

}  // namespace engine
