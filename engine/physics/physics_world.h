#pragma once
// The physics world of a scene, on Bullet. Created on first use (PhysicsWorld::of(scene)).
//
// Each fixed step (Clock::kFixedStep, 1/50 s of game time), after the components'
// onPhysicsStep:
//   1. the world catches up with the scene: new, changed and removed colliders, bodies and
//      joints; static colliders, triggers and kinematic bodies take their objects' poses; a
//      dynamic body whose object was moved by hand is teleported there
//   2. Bullet advances one step
//   3. dynamic bodies write their poses back to their objects
//   4. reports are delivered, in this order:
//        trigger-left reports of colliders that left the world since the last delivery
//        trigger enters, trigger exits, collision enters, joint breaks
//      within each kind, pairs in the order their colliders first entered the world.
// A report goes to the active, enabled components of the collider's object, then of its
// body's object when that is another one; for a pair, the side that entered the world first
// hears first. Reports are gathered during the step and delivered after it: a callback may
// move, switch off or remove anything. Reports of colliders that left in between are dropped.
//
// Trigger-left also comes when a collider leaves the world while overlapping (switched off,
// its object deactivated or removed): delivered at the next step or at the end of the frame,
// or at once when the collider's memory is about to go.
//
// Queries see the set of colliders and every object's pose as they are now (moves are
// queued as they happen, so a query poses only what moved), and colliders' and bodies'
// fields as of the frame's first query or the last step, whichever came later: fields are
// compared with what was built, and only when one was written (physics_field.h; see
// docs/physics.md, "Layers and queries").

#include "engine/core/scene_system.h"
#include "engine/physics/physics_queries.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class PhysicsBody;
class PhysicsJoint;
class Scene;

namespace physics_detail {
struct WorldState;
struct BodyRecord;
}  // namespace physics_detail

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  /// The world of `scene`, created on first use.
  static PhysicsWorld& of(Scene& scene);

  /// m/s²; (0, -9.81, 0) unless set. Bodies with useGravity false ignore it.
  glm::vec3 gravity() const;
  void setGravity(glm::vec3 metresPerSecondSquared);

  /// The nearest collider along the ray from `origin` in `direction` (any length), up to
  /// `maxDistance` m. A collider the ray starts inside is not met.
  std::optional<RayHit> rayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                const QueryFilter& filter = {});
  /// rayCast against the world as the last step or query left it, without catching up with
  /// the scene first: what moved since is met where it was, what was added since is not met
  /// (what was removed is gone at once). It poses nothing, so it cannot change how the world
  /// steps: for onlookers such as a camera, whose looking must not change the game.
  std::optional<RayHit> rayCastAsIs(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    const QueryFilter& filter = {});
  /// The nearest collider met by a sphere of `radius` m swept from `origin` along
  /// `direction`, up to `maxDistance` m.
  std::optional<RayHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                   const QueryFilter& filter = {});
  /// Every collider touching the sphere, each once, in the order they entered the world.
  std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, const QueryFilter& filter = {});

  /// Brings the world up to date with the scene now: the set of colliders, every field and
  /// every pose.
  void syncWithScene();

  /// Colliders and bodies in the world (for tests, tools and benchmarks).
  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  /// Seconds spent inside Bullet's own step and the steps taken, since the world was made
  /// (for benchmarks: what the rest of a frame costs against the simulation itself).
  double bulletStepSeconds() const;
  long stepsTaken() const;

  void physicsStep(float seconds) override;
  void frameEnd() override;
  int order() const override { return 0; }

 private:
  friend class Collider;
  friend class PhysicsBody;
  friend class PhysicsJoint;

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderFreed(Collider& collider);
  void addBody(PhysicsBody& body);
  void removeBody(PhysicsBody& body);
  void addJoint(PhysicsJoint& joint);
  void removeJoint(PhysicsJoint& joint);
  /// The body's record with its settings applied and in the world; null when it is not in.
  physics_detail::BodyRecord* readyBody(PhysicsBody& body);
  void syncForQuery();
  std::optional<RayHit> castPreparedRay(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                        const QueryFilter& filter);
  bool canDeliverNow() const;
  void deliverReports();

  Scene& scene_;
  std::unique_ptr<physics_detail::WorldState> state_;
};

}  // namespace engine
