// One fixed step of the physics world: sync, Bullet, write-back, reports (physics_world.h).

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/physics/detail/contact_gathering.h"
#include "engine/physics/detail/joint_links.h"
#include "engine/physics/detail/scene_sync.h"
#include "engine/physics/detail/sleeper_wakes.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_joint.h"
#include "engine/physics/physics_world.h"

#include <chrono>

namespace engine {

using namespace physics_detail;

namespace {

// Uses the speed noted before the step, because by the time reports are made Bullet has already
// resolved the impact. Static colliders count as still.
glm::vec3 velocityOf(const ColliderRecord* record) {
  return record->body != nullptr ? record->body->velocityBeforeStep : glm::vec3(0.0f);
}

void noteVelocities(WorldState& world) {
  for (auto& body : world.bodies) {
    // A body outside the world gets zero, so no old value lingers from an earlier step.
    body->velocityBeforeStep = body->inWorld ? toGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
  }
}

void writeBackPoses(WorldState& world) {
  for (auto& body : world.bodies) {
    // Kinematic bodies are skipped because their objects drive them, and sleeping ones because
    // their pose has not changed.
    if (!body->inWorld || !body->isDynamic() || !body->rigid->isActive()) continue;
    Pose pose = toPose(body->rigid->getWorldTransform());
    Transform& transform = body->body->object().transform();
    transform.setPosition(pose.position);
    transform.setRotation(pose.rotation);
    // What the scene holds now, rounding and all: the next sync compares against it.
    body->scenePose = {transform.position(), transform.rotation()};
    // Read after both setters, so it covers this write. With an older version noted, the next sync
    // could take the write-back for a move by hand and teleport the body.
    body->scenePoseVersion = transform.worldVersion();
  }
}

// Both colliders must still have records. That holds here because reports are built before any
// callback of this step runs.
PhysicsReport pairReport(WorldState& world, PhysicsReport::Kind kind, const PairKey& key) {
  PhysicsReport report;
  report.kind = kind;
  report.pair = key;
  report.low = sideOf(world.colliders.at(key.low));
  report.high = sideOf(world.colliders.at(key.high));
  return report;
}

// Goes over the started touches twice, with the ended ones in between, to queue trigger enters,
// then trigger exits, then collisions, the order in which they are promised.
void queueContactReports(WorldState& world) {
  world.gathering.gather(world.bullet.dispatcher(), world.touches);
  ContactChanges changes = world.contacts.update(world.touches);
  for (const TouchSample& started : changes.started) {
    if (started.trigger) world.reports.push(pairReport(world, PhysicsReport::Kind::TriggerEntered, started.key));
  }
  for (const TrackedPair& ended : changes.ended) {
    // An overlap whose enter was never announced ends silently, so listeners do not hear an exit
    // without an enter.
    if (ended.trigger && ended.announced) {
      world.reports.push(pairReport(world, PhysicsReport::Kind::TriggerLeft, ended.key));
    }
  }
  for (const TouchSample& started : changes.started) {
    if (started.trigger) continue;
    PhysicsReport report = pairReport(world, PhysicsReport::Kind::Collision, started.key);
    report.point = started.point;
    report.normalTowardsLow = started.normalTowardsLow;
    report.lowVelocityRelativeToHigh = velocityOf(started.low) - velocityOf(started.high);
    world.reports.push(std::move(report));
  }
}

/// The joints Bullet broke in the last step, each let go of and queued for its report.
std::vector<PhysicsJoint*> queueJointBreaks(WorldState& world, float seconds) {
  std::vector<PhysicsJoint*> broken;
  for (auto& joint : world.joints) {
    float force = 0.0f;
    if (!jointJustBroke(*joint, seconds, force)) continue;
    // The joint lets go before its report is queued, so it holds nothing by the time a callback
    // hears of it.
    unlinkJoint(*joint, world.bullet);
    broken.push_back(joint->joint);
    PhysicsReport report;
    report.kind = PhysicsReport::Kind::JointBroken;
    report.joint.reset(joint->joint);
    report.force = force;
    world.reports.push(std::move(report));
  }
  return broken;
}

}  // namespace

void PhysicsWorld::physicsStep(float seconds) {
  // Also turns away NaN; nothing is synced, counted or delivered for such a step.
  if (!(seconds > 0.0f)) return;
  WorldState& world = *state_;
  syncAll(world, seconds);
  world.syncedFrame = scene_.runtime().clock().frameCount();
  // After the sync, so that velocities it sets are included, and before Bullet changes them.
  noteVelocities(world);
  const auto bulletStart = std::chrono::steady_clock::now();
  // With no substeps allowed, Bullet advances exactly once by the given time, instead of saving up
  // time and cutting it into fixed slices.
  world.bullet.dynamics().stepSimulation(seconds, /*maxSubSteps=*/0, seconds);
  world.bulletStepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
  ++world.stepsTaken;
  writeBackPoses(world);
  queueContactReports(world);
  noteTouches(world);
  // Set before delivery, so that isBroken() is already true inside onJointBroken.
  for (PhysicsJoint* joint : queueJointBreaks(world, seconds)) joint->broken_ = true;
  // Comes last because callbacks may remove colliders, bodies or joints, and the loops above walk
  // those records.
  deliverReports();
}

}  // namespace engine
