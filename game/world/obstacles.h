#pragma once
// A trigger in the dinosaur's way. Its tag decides what touching it means:
//   "obstacle"  the dinosaur is frozen where it stands, the obstacle blinks between its
//               warning material and its own, 0.5 s each, an animated obstacle stops, and
//               the level fails 3 s later
//   "End"       the way out: the dinosaur is frozen, the HUD goes, and the level is
//               completed 3 s later
// Every further touch schedules another fail (the gameplay manager fails a level once) and
// another blink beside the running one.

#include "engine/core/component.h"
#include "engine/materials/material.h"

class GamePlayManager;

namespace engine {
class ShapeRenderer;
}

namespace game {

class Obstacles : public engine::Component {
 public:
  engine::Handle<GamePlayManager> gpm;
  /// The warning look that alternates with the obstacle's own after a hit.
  engine::MaterialRef materialToRender;
  /// The obstacle's own look, taken from its renderer when it is created.
  engine::MaterialRef objectMaterial;
  /// The obstacle is animated: its animation stops when the dinosaur hits it.
  bool isAnimator = false;

  void onCreate() override;
  void onTriggerEntered(engine::Collider& other) override;

  /// The obstacle rules, for the object whose collider began to overlap.
  void touchedBy(engine::SceneObject& other);

  /// The blink: the warning look, then the obstacle's own, 0.5 s each, for good.
  void changeMaterial();
  void changeMaterial2();
  /// Delayed calls: the HUD back, then the level's end.
  void LevelFail();
  void Complete();

 private:
  void obstacleRule(engine::SceneObject& other);
  void endRule(engine::SceneObject& other);
  engine::ShapeRenderer& renderer();
};

}  // namespace game
