#pragma once
// A marker with no behaviour of its own; scenes keep it on objects meant to be looked at.

#include "engine/core/component.h"

class GamePlayManager;

namespace game {

class LookAtMe : public engine::Component {
 public:
  /// Not used.
  engine::Handle<GamePlayManager> gpm;
};

}  // namespace game
