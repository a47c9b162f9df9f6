#pragma once
// A marker of an enemy route. One marker of a route is active at a time: when a walker of the
// route (tag "enemy", lower case; enemies on foot are "Enemy" and pass unnoticed) reaches it,
// it switches itself off and `nextCheckPoint` on. The marker's tag is its role: an
// intermediate marker is "enemyCheckPoints"; the finish, "enemyFinish", also counts the
// arrivals and fails the level at the second one.

#include "engine/core/component.h"

class GamePlayManager;

namespace game {

class EnemyCheckPoints : public engine::Component {
 public:
  engine::ObjectHandle nextCheckPoint;
  engine::Handle<GamePlayManager> gpm;
  /// Finish only: arrivals so far; kept while the marker is off.
  int enemyHitCount = 0;

  void onTriggerEntered(engine::Collider& other) override;
  /// The marker rules, for the object whose collider began to overlap the marker.
  void touchedBy(engine::SceneObject& other);

 private:
  void handOver();
};

}  // namespace game
