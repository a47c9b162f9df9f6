#include "engine/motion/motion_path.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(MotionPath) {
  d.field("waypoints", &MotionPath::waypoints);
  d.field("closed", &MotionPath::closed);
}

std::vector<glm::vec3> MotionPath::waypointPositions() {
  std::vector<glm::vec3> positions;
  if (waypoints.empty()) {
    for (SceneObject* child : object().children()) positions.push_back(child->transform().position());
    return positions;
  }
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (SceneObject* point = waypoints[i].get()) {
      positions.push_back(point->transform().position());
    } else if (!reportedEmptyEntry_) {
      reportedEmptyEntry_ = true;
      logError("MotionPath.waypoints entry {} is empty; skipped ({})", i, scene().describe(*this));
    }
  }
  return positions;
}

const PathCurve& MotionPath::curve() {
  // Several followers may share a path: look at the waypoints once a frame.
  std::uint64_t frame = runtime().clock().frameCount();
  if (built_ && checkedFrame_ == frame) return curve_;
  checkedFrame_ = frame;
  std::vector<glm::vec3> positions = waypointPositions();
  if (built_ && positions == builtFrom_ && curve_.closed() == closed) return curve_;
  curve_ = PathCurve(positions, closed);
  builtFrom_ = std::move(positions);
  built_ = true;
  return curve_;
}

}  // namespace engine
