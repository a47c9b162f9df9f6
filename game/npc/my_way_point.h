#pragma once
// A self-contained walker for objects that do not use a PathFollower: it walks its object
// towards the children of `path`, one after the other, facing each as it goes. A forward walk
// ends at the last child (logged as "outside") and the object stays there; a reverse walk
// loops from the last child to the first for ever; a random walk picks any of the first
// `waypoints.size()` children next, for ever.

#include "engine/core/component.h"

#include <vector>

namespace game {

class MyWayPoint : public engine::Component {
 public:
  /// Only its length is used: it bounds the random choice of the next waypoint.
  std::vector<engine::ObjectHandle> waypoints;
  /// Its children, in order, are the waypoints.
  engine::ObjectHandle path;
  /// The child of `path` being walked to.
  int num = 0;
  /// Arrival radius, world units.
  float minDistance = 0.5f;
  /// Units per second.
  float speed = 1.0f;
  /// Choose the next waypoint at random.
  bool rand = false;
  /// Still walking; false once a forward walk has ended.
  bool go = true;
  /// Walk the children from last to first, looping.
  bool reverse = false;

  void onCreate() override;
  void onFrame() override;

  /// Faces the current waypoint and steps towards it.
  void Move();

 private:
  /// The child of `path` being walked to; null (and reported once) when there is none.
  engine::SceneObject* waypoint();
  void chooseNext();
  int lastIndex() const;
  bool reportedBadPath_ = false;
};

}  // namespace game
