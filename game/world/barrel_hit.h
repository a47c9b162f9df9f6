#pragma once
// Props that the dinosaur's body (tag "Player") knocks about, as opposed to its attack volume.
// The prop's own tag chooses what a solid bump does:
//   "barrel"       knocked away on every bump; counted in GameConstants::hitCount on the
//                  first, then floats 3 s, falls 4 s with its blast on, and is gone
//   "car",
//   "container"    counted on the third bump (bumps within 3 s of a counted one do not
//                  count), retagged "Untagged" so it takes no more, and gone 6 s later
//   "environment"  pushed on every bump, never counted
// The prop carries a rigid body with gravity and a solid collider; none of this touches the
// HUD counters of the level.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class GamePlayManager;

namespace game {

class barrelHit : public engine::Component {
 public:
  /// Set in the scene; the rules need nothing of it.
  engine::Handle<GamePlayManager> gpm;
  /// Barrels: the first bump has been counted.
  bool oneTimeCheck = false;
  /// The barrel's blast, off until it falls.
  engine::ObjectHandle barrelBoom;
  /// The car's or container's blast, off until it falls.
  engine::ObjectHandle carBoom;
  /// Played as the prop disappears.
  engine::Handle<engine::AudioSource> explode;
  /// Cars and containers: bumps counted so far.
  int totalCount = 0;
  /// Cars and containers: a bump was counted less than 3 s ago; bumps now are ignored.
  bool attackCheck = false;

  void onCollision(const engine::Collision& contact) override;

  /// The bump rules in order, for the object whose body bumped the prop.
  void bumpedBy(engine::SceneObject& other);

  /// Delayed calls of the bump rules.
  void barrelDestroying();
  void carDestroying();
  void destroyed();
  void resumeAttack();

 private:
  void barrelRule(engine::SceneObject& other);
  void wreckRule(engine::SceneObject& other, std::string_view tag);
  void environmentRule(engine::SceneObject& other);
  void startFalling(engine::ObjectHandle& blast);
};

}  // namespace game
