#pragma once
// Small physics scenes for tests: boxes with or without bodies, and a component that writes
// down every physics report its object hears.

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "tests/support/test_game.h"

#include <string>
#include <vector>

namespace physics_testing {

/// Writes each report as a line: "entered Zone", "left Zone", "hit Ground", "broke"; a
/// collider that left the world is "left Zone (out)".
class ReportLog : public engine::Component {
 public:
  std::vector<std::string> lines;
  std::vector<engine::Collision> collisions;
  std::vector<float> breakForces;

  void onTriggerEntered(engine::Collider& other) override;
  void onTriggerLeft(engine::Collider& other) override;
  void onCollision(const engine::Collision& contact) override;
  void onJointBroken(float force) override;
  void onParticleHit(engine::SceneObject& other) override;
  /// How many lines equal `line`.
  std::size_t count(const std::string& line) const;
};

class PhysicsTest : public testing_support::TestGame {
 protected:
  engine::PhysicsWorld& world() { return engine::PhysicsWorld::of(scene()); }

  /// A box collider on a new object at `position`, with no body: static.
  engine::BoxCollider& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                           engine::SceneObject* parent = nullptr);
  /// A static trigger box.
  engine::BoxCollider& triggerBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f));
  /// A box with a body, dynamic unless `kinematic`.
  engine::PhysicsBody& bodyBox(const std::string& name, glm::vec3 position, bool kinematic = false,
                               glm::vec3 size = glm::vec3(1.0f));
  /// A ReportLog on `object`.
  ReportLog& logOn(engine::SceneObject& object) { return object.addComponent<ReportLog>(); }
};

}  // namespace physics_testing
