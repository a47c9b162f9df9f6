/*
 * Drops boxes onto static ground and checks which objects hear about the contact, how often and
 * with what values. A ReportLog is attached before the first frame runs, so the landing is already
 * recorded when the checks read it.
 */
#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_testing {
namespace {

using CollisionReportsTest = PhysicsTest;

TEST_F(CollisionReportsTest, AFallingBoxReportsItsLandingOnceOnBothSides) {
  auto& groundLog = logOn(box("Ground", {0, -0.5f, 0}, {10, 1, 10}).object());
  // The 1 m crate starts with its underside at 1.5 m, so it lands at roughly 5.4 m/s, well beyond
  // the 3 m/s checked below.
  auto& crate = bodyBox("Crate", {0, 2.0f, 0});
  auto& crateLog = logOn(crate.object());
  seconds(2);

  // Must stop the test on failure, since front() on an empty list is undefined.
  ASSERT_EQ(crateLog.collisions.size(), 1u);
  const engine::Collision& landing = crateLog.collisions.front();
  EXPECT_EQ(landing.otherObject, &groundLog.object());
  EXPECT_NEAR(landing.point.y, 0.0f, 0.05f);
  EXPECT_NEAR(glm::distance(landing.normal, glm::vec3(0, 1, 0)), 0.0f, 1e-3f);  // pushes the crate up
  EXPECT_LT(landing.relativeVelocity.y, -3.0f);                                 // it was falling onto still ground

  ASSERT_EQ(groundLog.collisions.size(), 1u);
  EXPECT_EQ(groundLog.collisions.front().otherObject, &crate.object());
  // Each side gets the normal from its own point of view, so the ground's points down where the
  // crate's points up.
  EXPECT_NEAR(groundLog.collisions.front().normal.y, -1.0f, 1e-3f);

  // At rest on the ground, written back to its object, and no further reports.
  EXPECT_NEAR(crate.object().transform().position().y, 0.5f, 0.02f);
  // A contact that merely lasts must not be reported again.
  seconds(2);
  EXPECT_EQ(crateLog.collisions.size(), 1u);
}

TEST_F(CollisionReportsTest, AChildColliderReportsToItsObjectAndItsBodysObject) {
  box("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& car = object("Car");
  car.transform().setPosition({0, 2, 0});
  car.addComponent<engine::PhysicsBody>();
  auto& carLog = logOn(car);
  // The bumper has a collider but no body of its own, and the car has a body but no collider. Both
  // are centred at the same point, so the car comes to rest at half the bumper's height, 0.5.
  auto& bumper = box("Bumper", {0, 2, 0}, {1, 1, 1}, &car);
  auto& bumperLog = logOn(bumper.object());
  seconds(1.5);
  // Comparing the whole list also rules out a second report of the same landing.
  EXPECT_EQ(carLog.lines, (std::vector<std::string>{"hit Ground"}));
  EXPECT_EQ(bumperLog.lines, (std::vector<std::string>{"hit Ground"}));
  EXPECT_NEAR(car.transform().position().y, 0.5f, 0.02f);  // the body carries its child's shape
}

}  // namespace
}  // namespace physics_testing
