/*
 * Builds the small scenes the physics tests run on and writes down the reports their objects hear.
 * The box helpers build on one another: box() makes the object and its collider, and the trigger
 * and body variants change or extend what it returns.
 */
#include "tests/engine/physics/physics_fixture.h"

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace physics_testing {

RAMPAGE_COMPONENT(ReportLog) {}

void ReportLog::onTriggerEntered(engine::Collider& other) { lines.push_back("entered " + other.object().name()); }
void ReportLog::onTriggerLeft(engine::Collider& other) {
  // The suffix makes this a different line, so counting "left Zone" does not include exits where
  // the collider left the world.
  lines.push_back("left " + other.object().name() + (other.isInWorld() ? "" : " (out)"));
}
void ReportLog::onCollision(const engine::Collision& contact) {
  lines.push_back("hit " + contact.other->object().name());
  // Keeps a copy, so tests can read the contact long after the callback has returned.
  collisions.push_back(contact);
}
void ReportLog::onJointBroken(float force) {
  lines.push_back("broke");
  breakForces.push_back(force);
}
void ReportLog::onParticleHit(engine::SceneObject& other) { lines.push_back("particles " + other.name()); }

std::size_t ReportLog::count(const std::string& line) const {
  // Whole lines are compared, so a name that is only part of a line does not count.
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

engine::BoxCollider& PhysicsTest::box(const std::string& name, glm::vec3 position, glm::vec3 size,
                                      engine::SceneObject* parent) {
  auto& o = object(name, parent);
  // Set after the object has its parent, and in world space: a box placed at x = 5 under a parent
  // at x = -2 stands at 5.
  o.transform().setPosition(position);
  auto& collider = o.addComponent<engine::BoxCollider>();
  collider.size = size;
  return collider;
}

engine::BoxCollider& PhysicsTest::triggerBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
  auto& collider = box(name, position, size);
  collider.isTrigger = true;
  return collider;
}

engine::PhysicsBody& PhysicsTest::bodyBox(const std::string& name, glm::vec3 position, bool kinematic, glm::vec3 size) {
  auto& collider = box(name, position, size);
  // The body goes on the collider's own object, so tests can reach the collider through
  // body.object().
  auto& body = collider.object().addComponent<engine::PhysicsBody>();
  body.isKinematic = kinematic;
  return body;
}

}  // namespace physics_testing
