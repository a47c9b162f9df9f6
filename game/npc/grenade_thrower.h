#pragma once
// A terrorist who lobs grenades: while it is alive (the Terrorist on this object or above)
// and the dinosaur is within `range`, every `interval` seconds it throws a copy of its
// `grenade` template (a Grenade on a dynamic body, kept switched off) from `hand`, so that it
// lands at the dinosaur's feet about `flightSeconds` later.

#include "engine/core/component.h"
#include "game/npc/dinosaur_lookup.h"

namespace game {

class GrenadeThrower : public engine::Component {
 public:
  engine::ObjectHandle grenade;
  engine::ObjectHandle hand;
  float interval = 6.0f;
  float range = 22.0f;
  float flightSeconds = 1.2f;
  /// Grenades thrown so far.
  int thrown = 0;

  void onStart() override;
  void throwGrenade();

 private:
  DinosaurLookup dinosaur_;
};

}  // namespace game
