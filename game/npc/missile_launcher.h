#pragma once
// An allied rocket post: every `interval` seconds, while an enemy on foot (tag "Enemy") is
// within `reach` of it, it launches a copy of its `missile` template (a HomingMissile kept
// switched off) from `muzzle`, facing the nearest such enemy. The missile picks its own
// target as it leaves.

#include "engine/core/component.h"

namespace game {

class MissileLauncher : public engine::Component {
 public:
  engine::ObjectHandle missile;
  engine::ObjectHandle muzzle;
  /// Seconds of game time between launches.
  float interval = 5.0f;
  /// Units within which an enemy draws fire.
  float reach = 30.0f;
  /// Missiles launched so far.
  int launched = 0;

  void onStart() override;
  void launch();
};

}  // namespace game
