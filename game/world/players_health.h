#pragma once
// A damaging volume of the level (tagged "Action"): each time the dinosaur walks into it, its
// health bar (GamePlayManager::healthBar) drops by `hitAmount`. There is no cooldown, and the
// bar stops at its minimum; an empty bar ends nothing. Only the dinosaur's body (tag
// "Player") is hurt, never its attack volume ("Hit").
//
// A walk-in is one contact however many of the dinosaur's colliders (its capsule, its body
// box) cross into the volume: the volume counts the colliders of each body inside it and
// hurts when the first one enters.

#include "engine/core/component.h"

#include <vector>

class GamePlayManager;

namespace game {

class PlayersHealth : public engine::Component {
 public:
  engine::Handle<GamePlayManager> gpm;
  /// Damage per contact, in the bar's units.
  float hitAmount = 5.0f;

  void onTriggerEntered(engine::Collider& other) override;
  void onTriggerLeft(engine::Collider& other) override;

 private:
  struct Inside {
    engine::ObjectHandle body;
    int colliders = 0;
  };
  bool hurts(const engine::Collider& other) const;
  Inside& insideFor(engine::SceneObject& body);

  std::vector<Inside> inside_;
};

}  // namespace game
