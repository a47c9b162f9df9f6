/*
 * Lets colliders, bodies and joints enter and leave the world, and decides when waiting reports
 * may go out. Entering makes a record that the world owns and the component points back to through
 * record_; structureDirty then asks the next sync to take it in. Leaving takes the record out of
 * Bullet first, clears that pointer and erases the record last. A collider that leaves also queues
 * the ends of its announced trigger overlaps, which go out with the next delivery.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/joint_links.h"
#include "engine/physics/detail/scene_sync.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_joint.h"

namespace engine {

using namespace physics_detail;

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), state_(std::make_unique<WorldState>(scene)) {}

// Components can outlive the world, so their record pointers are cleared here; a later removal
// then finds null and returns. Detaching comes first because it works on records that the state
// still owns.
PhysicsWorld::~PhysicsWorld() {
  // Reports still waiting go with the world: the scene is ending.
  state_->reports.clear();
  detachEverything(*state_);
  for (auto& r : state_->colliders) r->collider->record_ = nullptr;
  for (auto& r : state_->bodies) r->body->record_ = nullptr;
  for (auto& r : state_->joints) r->joint->record_ = nullptr;
}

PhysicsWorld& PhysicsWorld::of(Scene& scene) { return scene.system<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::gravity() const { return toGlm(state_->bullet.dynamics().getGravity()); }

void PhysicsWorld::setGravity(glm::vec3 metresPerSecondSquared) {
  state_->bullet.dynamics().setGravity(toBullet(metresPerSecondSquared));
}

std::size_t PhysicsWorld::colliderCount() const { return state_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return state_->bodies.size(); }
double PhysicsWorld::bulletStepSeconds() const { return state_->bulletStepSeconds; }
long PhysicsWorld::stepsTaken() const { return state_->stepsTaken; }

// --- components entering and leaving ---------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
  // A set record_ means the collider is already in, so entering twice changes nothing.
  if (collider.record_ != nullptr) return;
  // An id is handed out only when there is none yet, so a collider that comes back with its old id
  // keeps its place in the order.
  if (collider.physicsId_ == 0) collider.physicsId_ = nextPhysicsId();
  auto record = std::make_unique<ColliderRecord>(collider, collider.physicsId_);
  // Taken before the move below empties the unique_ptr; the record itself stays where it is on the
  // heap.
  collider.record_ = record.get();
  state_->watches.add(*record);
  state_->colliders.add(std::move(record));
  state_->structureDirty = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (record == nullptr) return;
  // Copied while the record is still attached, since the reports outlive it.
  ReportSide leaving = sideOf(*record);
  // Forgetting the pairs also returns them, so each overlap can still be ended. If collider 7
  // leaves pair (3, 7), it is the high side: the other is looked up as 3, which becomes the
  // report's low side.
  for (const TrackedPair& pair : state_->contacts.forget(record->id)) {
    if (!pair.trigger || !pair.announced) continue;  // only overlaps that were reported end
    bool leavingIsLow = pair.key.low == record->id;
    ColliderRecord* other = state_->colliders.find(leavingIsLow ? pair.key.high : pair.key.low);
    if (other == nullptr) continue;
    PhysicsReport report;
    report.kind = PhysicsReport::Kind::TriggerLeft;
    report.pair = pair.key;
    report.low = leavingIsLow ? leaving : sideOf(*other);
    report.high = leavingIsLow ? sideOf(*other) : leaving;
    state_->reports.push(std::move(report));
  }
  detachCollider(*state_, *record);
  state_->watches.remove(*record);
  collider.record_ = nullptr;
  std::uint64_t id = record->id;  // the key must not live in the record being erased
  state_->colliders.erase(id);
}

// Three cases: a running delivery is left to finish the job, a delivery is started now if game
// code may be called, and otherwise the reports naming this collider are dropped so that none is
// left pointing at freed memory.
void PhysicsWorld::colliderFreed(Collider& collider) {
  // Its trigger-left reports must go out while its memory is still there.
  if (state_->reports.isDelivering()) return;  // the delivery under way takes them, this frame
  if (canDeliverNow()) {
    deliverReports();
  } else {
    state_->reports.dropInvolving(collider);
  }
}

void PhysicsWorld::addBody(PhysicsBody& body) {
  if (body.record_ != nullptr) return;
  auto [at, fresh] = state_->bodyByObject.try_emplace(&body.object(), nullptr);
  // The slot already belongs to the first body. The second gets no record, so removing it later
  // does nothing and readyBody returns null for it.
  if (!fresh) {
    logError("{} has a second PhysicsBody; only the first moves it ({})", body.object().path(), scene_.describe(body));
    return;
  }
  if (body.physicsId_ == 0) body.physicsId_ = nextPhysicsId();
  auto record = std::make_unique<BodyRecord>(body, body.physicsId_);
  at->second = record.get();
  ++state_->bodyChanges;
  body.record_ = record.get();
  state_->watches.add(*record);
  state_->bodies.add(std::move(record));
  state_->structureDirty = true;
}

void PhysicsWorld::removeBody(PhysicsBody& body) {
  BodyRecord* record = body.record_;
  if (record == nullptr) return;
  // Needs the record whole, so it runs before the watch is removed and the record erased.
  destroyBody(*state_, *record);
  state_->watches.remove(*record);
  body.record_ = nullptr;
  std::uint64_t id = record->id;
  state_->bodies.erase(id);
}

void PhysicsWorld::addJoint(PhysicsJoint& joint) {
  // A broken joint is refused, so switching it off and on does not mend it.
  if (joint.record_ != nullptr || joint.broken_) return;
  if (joint.physicsId_ == 0) joint.physicsId_ = nextPhysicsId();
  auto record = std::make_unique<JointRecord>(joint, joint.physicsId_);
  joint.record_ = record.get();
  state_->joints.add(std::move(record));
  state_->structureDirty = true;
}

void PhysicsWorld::removeJoint(PhysicsJoint& joint) {
  JointRecord* record = joint.record_;
  if (record == nullptr) return;
  unlinkJoint(*record, state_->bullet);
  joint.record_ = nullptr;
  std::uint64_t id = record->id;
  state_->joints.erase(id);
}

// With a structure change pending, one body cannot be brought up to date alone, so the whole scene
// is synced; otherwise syncing this record is enough. Even after that the body may be out of the
// world, hence the last check.
BodyRecord* PhysicsWorld::readyBody(PhysicsBody& body) {
  BodyRecord* record = body.record_;
  if (record == nullptr) return nullptr;
  if (state_->structureDirty) {
    syncWithScene();
  } else {
    syncBody(*state_, *record);
  }
  return record->inWorld ? record : nullptr;
}

// --- reports -----------------------------------------------------------------------------

bool PhysicsWorld::canDeliverNow() const {
  // Outside a frame, or while this scene is being replaced, game code must not be called:
  // the scene may be half torn down.
  Runtime& runtime = scene_.runtime();
  // Compares addresses: the runtime's current scene must be this very one.
  return runtime.inFrame() && &runtime.scene() == &scene_;
}

void PhysicsWorld::deliverReports() { state_->reports.deliver(state_->contacts); }

// Picks up reports queued since the last delivery, such as those of colliders removed after the
// step.
void PhysicsWorld::frameEnd() {
  if (!state_->reports.empty()) deliverReports();
}

}  // namespace engine
