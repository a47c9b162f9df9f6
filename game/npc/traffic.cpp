/*
 * Halts and restarts a path-following vehicle from overlap reports. The trigger handlers pass
 * solid colliders on to enteredBy and leftBy, which keep the list of vehicles in the zone;
 * entering may halt at once, while leaving only records the obstacle and schedules resumeMove.
 * That delayed test judges whatever otherObj holds by then, which a later obstacle may have
 * replaced. Other vehicles read isStopped through the free functions, which is how a halt passes
 * down a queue.
 */
#include "game/npc/traffic.h"

#include "engine/core/type_registry.h"
#include "engine/motion/constant_motion.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/collider.h"

#include <algorithm>
#include <string_view>

namespace game {

RAMPAGE_COMPONENT(Traffic) {
  d.field("isStopped", &Traffic::isStopped);
  d.field("otherObj", &Traffic::otherObj);
  d.operation("resumeMove", &Traffic::resumeMove);
}

namespace {

constexpr std::string_view kVehicleTag = "traffic";
constexpr std::string_view kDinosaurTag = "Player";
// Seconds of game time from an obstacle leaving the halt zone to the test for driving on.
constexpr float kDriveOnAfterDinosaurSeconds = 5.0f;
constexpr float kDriveOnAfterVehicleSeconds = 3.0f;

// Null stands for an untagged object as well as for a wreck, so isWreckedVehicle has to test the
// tag itself to tell them apart.
const Traffic* trafficOf(const engine::SceneObject& object) {
  return object.compareTag(kVehicleTag) ? object.getComponent<Traffic>() : nullptr;
}

engine::PathFollower& followerOf(engine::SceneObject& vehicle) {
  auto* follower = vehicle.getComponent<engine::PathFollower>();
  if (follower == nullptr) engine::throwFault("{} has no PathFollower", vehicle.path());
  return *follower;
}

}  // namespace

bool isHaltedVehicle(const engine::SceneObject& object) {
  const Traffic* traffic = trafficOf(object);
  return traffic != nullptr && traffic->isStopped;
}

bool isDrivingVehicle(const engine::SceneObject& object) {
  const Traffic* traffic = trafficOf(object);
  return traffic != nullptr && !traffic->isStopped;
}

bool isWreckedVehicle(const engine::SceneObject& object) {
  return object.compareTag(kVehicleTag) && object.getComponent<Traffic>() == nullptr;
}

void Traffic::onTriggerEntered(engine::Collider& other) {
  if (!other.isTrigger) enteredBy(other.object());
}

void Traffic::onTriggerLeft(engine::Collider& other) {
  if (!other.isTrigger) leftBy(other.object());
}

void Traffic::enteredBy(engine::SceneObject& other) {
  if (other.compareTag(kVehicleTag)) vehiclesInZone_.emplace_back(&other);
  if (!object().compareTag(kVehicleTag)) return;
  if (other.compareTag(kDinosaurTag)) halt(other);
  if (isHaltedVehicle(other)) halt(other);
}

void Traffic::leftBy(engine::SceneObject& other) {
  auto entry = std::find_if(vehiclesInZone_.begin(), vehiclesInZone_.end(),
                            [&](const engine::ObjectHandle& h) { return h.get() == &other; });
  // Takes out one entry only: a vehicle that entered with two solid colliders is listed twice and
  // still counts as in the zone after the first has left.
  if (entry != vehiclesInZone_.end()) vehiclesInZone_.erase(entry);
  // Entries whose handle no longer gives an object could not be matched by a later exit, so they
  // are swept out here.
  std::erase_if(vehiclesInZone_, [](const engine::ObjectHandle& h) { return h.get() == nullptr; });
  if (other.compareTag(kDinosaurTag)) {
    otherObj.reset(&other);
    callLater("resumeMove", kDriveOnAfterDinosaurSeconds);
  }
  if (isDrivingVehicle(other) || isWreckedVehicle(other)) {
    otherObj.reset(&other);
    callLater("resumeMove", kDriveOnAfterVehicleSeconds);
  }
}

void Traffic::resumeMove() {
  if (!object().compareTag(kVehicleTag)) return;
  engine::SceneObject* obstacle = otherObj.get();
  // The null test comes first because the later ones use the pointer; a true `gone` likewise ends
  // the condition below before it touches the obstacle.
  bool gone = obstacle == nullptr || obstacle->isRemoved() || isWreckedVehicle(*obstacle);
  // Say the vehicle ahead drives out at 0 s and is halted again at 2 s: at 3 s it is not driving,
  // and only its absence from the zone list lets this one go.
  if (gone || obstacle->compareTag(kDinosaurTag) || isDrivingVehicle(*obstacle)) {
    driveOn();
  } else if (isHaltedVehicle(*obstacle) && !inZone(*obstacle)) {
    driveOn();  // halted again after it left: no further exit will come
  }
}

bool Traffic::inZone(const engine::SceneObject& vehicle) const {
  return std::any_of(vehiclesInZone_.begin(), vehiclesInZone_.end(),
                     [&](const engine::ObjectHandle& h) { return h.get() == &vehicle; });
}

void Traffic::halt(engine::SceneObject& obstacle) {
  // Comes first because followerOf raises a fault when there is no PathFollower; otherObj and
  // isStopped are then still unchanged.
  followerOf(object()).pause();
  otherObj.reset(&obstacle);
  isStopped = true;
  setWheelsTurning(false);
}

void Traffic::driveOn() {
  followerOf(object()).resume();
  isStopped = false;
  setWheelsTurning(true);
}

void Traffic::setWheelsTurning(bool turning) {
  for (auto* motion : object().getComponentsInChildren<engine::ConstantMotion>()) motion->setEnabled(turning);
}

}  // namespace game
