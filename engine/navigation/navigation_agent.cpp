/*
 * Walks an object along a list of corners on the x-z plane, one frame at a time. The setters
 * replace the list, and each frame turns speed into a distance budget that walk spends corner by
 * corner. Walk returns the direction of the last leg, which turnTowards then uses to swing the
 * object round at a limited rate. The last corner stays in the list after arrival, so the path
 * lasts until it is reset or replaced.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Arrival is a comparison of float sums: a hair's slack keeps an agent that has stopped
// exactly at its stopping distance from reading as still on its way.
constexpr float kReachSlack = 1e-4f;

glm::vec2 ground(glm::vec3 p) { return {p.x, p.z}; }
float groundDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(ground(a), ground(b)); }

}  // namespace

RAMPAGE_COMPONENT(NavigationAgent) {
  d.field("speed", &NavigationAgent::speed);
  d.field("stoppingDistance", &NavigationAgent::stoppingDistance);
  d.field("angularSpeed", &NavigationAgent::angularSpeed);
  d.field("isStopped", &NavigationAgent::isStopped);
  d.operation("setDestination", &NavigationAgent::setDestination);
  d.operation("resetPath", &NavigationAgent::resetPath);
}

void NavigationAgent::setDestination(glm::vec3 position) { corners_ = {position}; }

void NavigationAgent::setPath(std::vector<glm::vec3> waypoints) { corners_ = std::move(waypoints); }

glm::vec3 NavigationAgent::destination() const {
  return corners_.empty() ? object().transform().position() : corners_.back();
}

// Adds the leg to the first corner to the legs between corners. From (0, 0) through (3, 4) to (3,
// 10) on the ground that is 5 + 6 = 11.
float NavigationAgent::remainingDistance() const {
  if (corners_.empty()) return 0.0f;
  float total = groundDistance(object().transform().position(), corners_.front());
  for (std::size_t i = 1; i < corners_.size(); ++i) total += groundDistance(corners_[i - 1], corners_[i]);
  return total;
}

// The path must be tested first: without one the remaining distance is 0, which would read as
// arrived.
bool NavigationAgent::hasArrived() const {
  return !corners_.empty() && remainingDistance() <= stoppingDistance + kReachSlack;
}

void NavigationAgent::onFrame() {
  // Cleared before the early return, so an agent that is held or has no path reports no velocity.
  velocity_ = glm::vec3(0.0f);
  float seconds = runtime().clock().frameTime();
  if (isStopped || corners_.empty() || seconds <= 0.0f) return;
  glm::vec3 start = object().transform().position();
  glm::vec3 heading = walk(speed * seconds);
  // Taken from the distance really covered, so it drops below `speed` on the frame where the agent
  // stops partway through its budget.
  velocity_ = (object().transform().position() - start) / seconds;
  turnTowards(heading, seconds);
}

glm::vec3 NavigationAgent::walk(float budget) {
  Transform& transform = object().transform();
  glm::vec3 position = transform.position();
  glm::vec3 heading(0.0f);
  // Budget left over at a waypoint is spent on the next leg, so corners cost no speed. With a
  // budget of 5, a waypoint 2 away and the destination 10 beyond it, the agent walks 2, drops the
  // waypoint and walks 3 more.
  while (budget > 0.0f && !corners_.empty()) {
    bool last = corners_.size() == 1;
    // Takes the agent's own height, so the step has no vertical part and dividing by the ground
    // distance gives a unit vector.
    glm::vec3 corner(corners_.front().x, position.y, corners_.front().z);
    float toCorner = groundDistance(position, corner);
    // Only the destination is cut short; waypoints on the way are walked to.
    float allowed = last ? toCorner - stoppingDistance : toCorner;
    if (allowed <= 0.0f) break;
    glm::vec3 way = (corner - position) / toCorner;
    float step = std::min(budget, allowed);
    position += way * step;
    budget -= step;
    heading = way;
    // Only waypoints are dropped; erasing the destination would make hasArrived false on arrival.
    if (!last && step >= toCorner) corners_.erase(corners_.begin());
    if (last) break;
  }
  transform.setPosition(position);
  return heading;
}

void NavigationAgent::turnTowards(glm::vec3 direction, float seconds) {
  // A zero direction means walk took no step; its atan2 would give 0 degrees and turn a standing
  // agent towards +Z.
  if (angularSpeed <= 0.0f || direction == glm::vec3(0.0f)) return;
  Transform& transform = object().transform();
  glm::vec3 forward = transform.forward();
  // Angles run from +Z towards +X, the same sense as a positive rotation about +Y, so they can go
  // straight into angleAxis below.
  float current = glm::degrees(std::atan2(forward.x, forward.z));
  float wanted = glm::degrees(std::atan2(direction.x, direction.z));
  float gap = std::remainder(wanted - current, 360.0f);  // the short way round, in -180..180
  // Limits the turn to this frame's share. From 170 to -170 degrees the gap is 20, not -340; at
  // 120 degrees per second and a frame of 0.1 s the turn is 12, giving 182.
  float turn = std::clamp(gap, -angularSpeed * seconds, angularSpeed * seconds);
  // Agents stand upright: only the heading is kept from the old rotation.
  transform.setRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine
