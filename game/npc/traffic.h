#pragma once
// Road manners of a vehicle (tag "traffic") driven by a PathFollower. The vehicle halts when
// the dinosaur's body enters its trigger volume, or when a halted vehicle does; it drives on
// 5 s after the dinosaur has left, or 3 s after the vehicle in front has driven off out of
// the volume. Halted vehicles therefore queue, and the queue dissolves from the front.
//
// A pending drive-on looks only at what the last obstacle is when it lands, not at whether
// it is still there; every exit schedules its own, and none is cancelled. One exception keeps
// a queue from locking: a vehicle in front that drove off out of the zone and was halted
// again before the drive-on came (by the dinosaur, or by a queue further on) will send no
// further exit, so the drive-on goes ahead when that vehicle is no longer in the zone. The
// vehicle then runs up behind it and halts there again, as any vehicle behind a halted one.
//
// A vehicle in front that is wrecked (it has lost its Traffic) or removed counts as gone: it
// never drives off, so the queue behind it would otherwise stand for good. The wreck leaving
// the halt zone schedules the drive-on as a vehicle driving off does.
//
// The vehicle's only trigger volume is its halt zone (typically the space ahead of it). The
// physics reports an overlap to both objects, so a vehicle also hears about another
// vehicle's halt zone touching its body; only what enters its own zone counts, so reports
// whose other collider is a trigger volume are not for Traffic.

#include "engine/core/component.h"

#include <vector>

namespace game {

class Traffic : public engine::Component {
 public:
  /// Halted by this component; read by the vehicles behind.
  bool isStopped = false;
  /// The last obstacle seen: the dinosaur, or the vehicle in front.
  engine::ObjectHandle otherObj;

  void onTriggerEntered(engine::Collider& other) override;
  void onTriggerLeft(engine::Collider& other) override;

  /// The drive-on test, as a delayed call after an obstacle has left.
  void resumeMove();

  /// The halt rules, for the object whose solid collider entered the halt zone.
  void enteredBy(engine::SceneObject& other);
  /// The drive-on scheduling, for the object whose solid collider left the halt zone.
  void leftBy(engine::SceneObject& other);

 private:
  bool inZone(const engine::SceneObject& vehicle) const;
  void halt(engine::SceneObject& obstacle);
  void driveOn();
  void setWheelsTurning(bool turning);

  /// Vehicles whose body is in the halt zone now, once per overlapping collider.
  std::vector<engine::ObjectHandle> vehiclesInZone_;
};

/// True when `object` is a vehicle whose Traffic has it halted; false for a wreck (no Traffic).
bool isHaltedVehicle(const engine::SceneObject& object);
/// True when `object` is a vehicle whose Traffic has it driving.
bool isDrivingVehicle(const engine::SceneObject& object);
/// True when `object` is a vehicle that has lost its Traffic: a wreck.
bool isWreckedVehicle(const engine::SceneObject& object);

}  // namespace game
