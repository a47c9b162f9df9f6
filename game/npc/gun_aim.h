#pragma once
// How a terrorist's gun (MuzzleFire on this object) is aimed: while the dinosaur is within
// `range` and the terrorist holding it (the Terrorist above) is alive, this object turns
// towards the dinosaur's chest at `turnRate` and the gun may show; otherwise the gun is held
// (shouldShow false). The gun's rhythm and its shots are its own.

#include "engine/core/component.h"
#include "game/npc/dinosaur_lookup.h"

namespace game {

class MuzzleFire;

class GunAim : public engine::Component {
 public:
  /// Units within which the gunman fires.
  float range = 35.0f;
  /// Degrees per second the aim follows the dinosaur.
  float turnRate = 90.0f;
  /// Height above the dinosaur's feet aimed at.
  float aimHeight = 1.2f;

  void onFrame() override;

 private:
  DinosaurLookup dinosaur_;
};

}  // namespace game
