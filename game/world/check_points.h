#pragma once
// A lap marker the dinosaur runs through. Markers form a loop through `nextCheckPoint`: the
// one passed switches off and hands over to the next. Its tag chooses its role:
//   "checkPoint"  a marker on the way
//   "Finish"      the lap line: it counts a lap in GameConstants::hitCount, shows the laps
//                 run ("1 / 2") and completes the level at the second
// A second lap needs the marker before the finish to switch the finish on again; the level
// designer closes the loop.

#include "engine/core/component.h"
#include "engine/ui/text.h"

class GamePlayManager;

namespace game {

class CheckPoints : public engine::Component {
 public:
  /// The marker that comes on when this one is passed.
  engine::ObjectHandle nextCheckPoint;
  engine::Handle<GamePlayManager> gpm;
  /// The lap counter.
  engine::Handle<engine::Text> text;

  void onTriggerEntered(engine::Collider& other) override;
  /// The marker rules, for the object whose collider began to overlap.
  void passedBy(engine::SceneObject& other);

 private:
  void handOver();
};

}  // namespace game
