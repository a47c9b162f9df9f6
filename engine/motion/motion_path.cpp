/*
 * Keeps a curve through the waypoints and rebuilds it when they differ. curve() tests from cheap
 * to dear: the frame number, then the version counters in waypointsChanged(), then the positions
 * themselves. forEachWaypoint() supplies the positions, and the checks of a listed path, with the
 * same objects in the same order.
 */
#include "engine/motion/motion_path.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(MotionPath) {
  d.field("waypoints", &MotionPath::waypoints);
  d.field("closed", &MotionPath::closed);
}

template <typename Visit>
void MotionPath::forEachWaypoint(Visit visit) {
  if (waypoints.empty()) {
    for (SceneObject* child : object().children()) visit(*child);
    return;
  }
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (SceneObject* point = waypoints[i].get()) {
      visit(*point);
    } else if (!reportedEmptyEntry_) {
      reportedEmptyEntry_ = true;
      logError("MotionPath.waypoints entry {} is empty; skipped ({})", i, scene().describe(*this));
    }
  }
}

std::vector<glm::vec3> MotionPath::waypointPositions() {
  std::vector<glm::vec3> positions;
  forEachWaypoint([&](const SceneObject& point) { positions.push_back(point.transform().position()); });
  return positions;
}

bool MotionPath::waypointsChanged() {
  if (waypoints.empty()) {
    // The children are the waypoints: none of them moved, and none came or went, while
    // neither the path object's world pose nor its subtree changed.
    const Transform& own = object().transform();
    const std::uint64_t world = own.worldVersion(), subtree = own.subtreeVersion();
    const bool unchanged = checkedChildren_ && world == checkedWorld_ && subtree == checkedSubtree_;
    checkedChildren_ = true;
    checkedWorld_ = world;
    checkedSubtree_ = subtree;
    return !unchanged;
  }
  // The path has gone from using its children to using a list, so records of an earlier list are
  // dropped and each waypoint found counts as new.
  if (checkedChildren_) {
    checkedChildren_ = false;
    checkedPoints_.clear();
    checkedVersions_.clear();
  }
  std::size_t index = 0;
  bool changed = false;
  forEachWaypoint([&](const SceneObject& point) {
    const std::uint64_t version = point.transform().worldVersion();
    if (index == checkedPoints_.size()) {
      checkedPoints_.push_back(&point);
      checkedVersions_.push_back(version);
      changed = true;
    } else if (checkedPoints_[index] != &point || checkedVersions_[index] != version) {
      checkedPoints_[index] = &point;
      checkedVersions_[index] = version;
      changed = true;
    }
    ++index;
  });
  // Fewer waypoints than last time: with three recorded and two visited, index ends at 2 and the
  // third record is cut off.
  if (index != checkedPoints_.size()) {
    checkedPoints_.resize(index);
    checkedVersions_.resize(index);
    changed = true;
  }
  return changed;
}

const PathCurve& MotionPath::curve() {
  // Several followers may share a path: look at the waypoints once a frame, and read their
  // positions only when one of them moved.
  std::uint64_t frame = runtime().clock().frameCount();
  if (built_ && checkedFrame_ == frame) return curve_;
  checkedFrame_ = frame;
  // waypointsChanged() comes first so that its records are renewed even when `closed` has been
  // switched.
  if (built_ && !waypointsChanged() && curve_.closed() == closed) return curve_;
  // Called for its records alone: without them the next frame would see a change and read the
  // positions again.
  if (!built_) waypointsChanged();
  std::vector<glm::vec3> positions = waypointPositions();
  // Other objects standing at the same places count as changed above, yet give the same curve, so
  // it is kept.
  if (built_ && positions == builtFrom_ && curve_.closed() == closed) return curve_;
  curve_ = PathCurve(positions, closed);
  builtFrom_ = std::move(positions);
  built_ = true;
  return curve_;
}

}  // namespace engine
