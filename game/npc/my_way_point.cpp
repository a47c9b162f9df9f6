/*
 * Moves an object along the children of a path, with num as the record of its progress. Each frame
 * resolves num to a child, measures the distance, and then either steps or chooses the next index,
 * so a frame of arrival has no movement. A missing child ends the frame before either.
 */
#include "game/npc/my_way_point.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

#include <glm/glm.hpp>

namespace game {

RAMPAGE_COMPONENT(MyWayPoint) {
  d.field("waypoints", &MyWayPoint::waypoints);
  d.field("path", &MyWayPoint::path);
  d.field("num", &MyWayPoint::num);
  d.field("minDistance", &MyWayPoint::minDistance);
  d.field("speed", &MyWayPoint::speed);
  d.field("rand", &MyWayPoint::rand);
  d.field("go", &MyWayPoint::go);
  d.field("reverse", &MyWayPoint::reverse);
  d.operation("Move", &MyWayPoint::Move);
}

// A reverse walk with no path, or a childless one, starts at -1, which waypoint() rejects before
// its cast to an unsigned index.
void MyWayPoint::onCreate() { num = reverse ? lastIndex() : 0; }

void MyWayPoint::onFrame() {
  engine::SceneObject* target = waypoint();
  if (target == nullptr) return;
  float distance = glm::distance(object().transform().position(), target->transform().position());
  if (!go) return;
  if (distance > minDistance) {
    Move();
  } else {
    chooseNext();
  }
}

void MyWayPoint::Move() {
  engine::SceneObject* target = waypoint();
  if (target == nullptr) return;
  engine::Transform& t = object().transform();
  t.lookAt(target->transform().position());
  // Relies on lookAt() having just pointed forward at the target. At 2 units per second a 0.02 s
  // frame moves 0.04 units; the step is not shortened near the waypoint, so minDistance has to
  // absorb it.
  t.translate(t.forward() * speed * runtime().clock().frameTime());
}

void MyWayPoint::chooseNext() {
  // Tested first, so rand overrides reverse.
  if (rand) {
    num = runtime().random().range(0, static_cast<int>(waypoints.size()));
  } else if (reverse) {
    // With four children the order is 3, 2, 1, 0, then 3 again.
    num = num == 0 ? lastIndex() : num - 1;
  } else if (num == lastIndex()) {
    engine::logInfo("outside");
    go = false;
    // Back to the first child, so setting go again restarts the walk from there.
    num = 0;
  } else {
    num += 1;
  }
}

int MyWayPoint::lastIndex() const { return path ? static_cast<int>(path->children().size()) - 1 : -1; }

// A path that does not match the walker is the level designer's to fix: said once, then the
// walker stands.
engine::SceneObject* MyWayPoint::waypoint() {
  engine::SceneObject* target = path && num >= 0 ? path->child(static_cast<std::size_t>(num)) : nullptr;
  if (target == nullptr && !reportedBadPath_) {
    engine::logError("MyWayPoint on {}: path {} has no waypoint {}", object().path(),
                     path ? path->path() : std::string("(empty)"), num);
    reportedBadPath_ = true;
  }
  return target;
}

}  // namespace game
