#pragma once
// A path laid out in the scene: an ordered list of waypoint objects (or, when the list is
// empty, the path object's children in order) with a smooth curve through their world
// positions. Followers read the curve; moving a waypoint bends the path from the next frame.

#include "engine/core/component.h"
#include "engine/motion/path_curve.h"

#include <cstdint>
#include <vector>

namespace engine {

class MotionPath : public Component {
 public:
  /// The waypoints in order; empty: the children of this object, in order.
  std::vector<ObjectHandle> waypoints;
  /// The curve runs from the last waypoint back to the first.
  bool closed = false;

  /// The curve through the waypoints as they stand this frame. An empty waypoint entry is
  /// skipped (and logged once).
  const PathCurve& curve();
  /// World positions of the waypoints, in order.
  std::vector<glm::vec3> waypointPositions();

 private:
  /// Calls `visit` with each waypoint object in order, skipping empty entries.
  template <typename Visit>
  void forEachWaypoint(Visit visit);
  /// True when the waypoints are other objects, or have moved, since the curve was built.
  bool waypointsChanged();

  PathCurve curve_;
  std::vector<glm::vec3> builtFrom_;
  // The waypoint objects and their world versions when the curve was last checked.
  std::vector<const SceneObject*> checkedPoints_;
  std::vector<std::uint64_t> checkedVersions_;
  // For a path of its own children: the object's world and subtree versions when checked.
  std::uint64_t checkedWorld_ = 0;
  std::uint64_t checkedSubtree_ = 0;
  bool checkedChildren_ = false;
  bool built_ = false;
  std::uint64_t checkedFrame_ = 0;
  bool reportedEmptyEntry_ = false;
};

}  // namespace engine
