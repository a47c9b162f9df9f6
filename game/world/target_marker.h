#pragma once
// A sign of a target the level asks for: the beacon over a building that counts, the dot of
// a vehicle or an animal on the minimap. It sits on a child of the target and goes out with
// it: when the building is demolished, the vehicle wrecked or the animal counted. A sign over
// a vehicle or an animal whose kind the level being played does not count never shows, and
// the signs of a kind go out once the level has counted as many of it as its rule asks for.

#include "engine/core/component.h"

namespace game {

class CameraShake;
class DestinationPoint;

class TargetMarker : public engine::Component {
 public:
  void onStart() override;
  void onFrame() override;

  /// The target is still to be had in this level.
  bool targetStands() const;

 private:
  engine::Handle<CameraShake> building_;
  engine::Handle<DestinationPoint> movingTarget_;
};

}  // namespace game
