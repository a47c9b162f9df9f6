/*
 * Lets crates fall asleep on or beside something, changes that support and checks that the right
 * crates wake. A sleeping body is not moved, so a missed wake would leave a crate hanging in the
 * air. Each test first asserts that the crates in question sleep, then makes the change and runs
 * on to see where they end up.
 */
#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"

#include <functional>

namespace physics_testing {
namespace {

using SleeperWakesTest = PhysicsTest;

// The change receives the scene as well, because removing the slab goes through it.
struct SupportCase {
  const char* what;
  std::function<void(engine::Scene&, engine::SceneObject& slab)> change;
  float crateYBelow;  // where the crate must be 1 s later
};

void lower(engine::SceneObject& slab, float metres) {
  slab.transform().setPosition(slab.transform().position() - glm::vec3(0, metres, 0));
}

// The supports are static: a body touching a kinematic one never sleeps (Bullet wakes it at
// every step).
TEST_F(SleeperWakesTest, ACrateAsleepOnASupportFallsWhenTheSupportIsMovedSwitchedOffOrRemoved) {
  using engine::Scene;
  using engine::SceneObject;
  // The bounds lie just above where the crate should end up. Lowered by 1 m it rests at -0.5, and
  // by 1 cm at 0.49, below 0.495. With no support it falls about 4.9 m in the second, well past
  // -3.
  const SupportCase cases[] = {
      {"static slab lowered 1 m", [](Scene&, SceneObject& slab) { lower(slab, 1.0f); }, -0.4f},
      {"static slab lowered 1 cm", [](Scene&, SceneObject& slab) { lower(slab, 0.01f); }, 0.495f},
      {"static slab tilted",
       [](Scene&, SceneObject& slab) {
         // Steep enough for the crate to slide off towards +X.
         slab.transform().setRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 0, 1)));
       },
       0.0f},
      {"static collider switched off",
       [](Scene&, SceneObject& slab) { slab.getComponent<engine::BoxCollider>()->setEnabled(false); }, -3.0f},
      {"static slab's object deactivated", [](Scene&, SceneObject& slab) { slab.setActive(false); }, -3.0f},
      {"static slab removed", [](Scene& scene, SceneObject& slab) { scene.remove(slab); }, -3.0f},
      {"static slab turned into a trigger",
       [](Scene&, SceneObject& slab) { slab.getComponent<engine::BoxCollider>()->isTrigger = true; }, -3.0f},
  };
  float x = 0.0f;
  for (const SupportCase& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20.0f;  // each case on its own, away from the crates of the cases before
    SceneObject& slab = box("Slab", {x, -0.5f, 0}, {4, 1, 4}).object();
    engine::PhysicsBody& crate = bodyBox("Crate", {x, 0.5f, 0});
    seconds(3);
    // A crate still awake would fall anyway and the case would prove nothing.
    ASSERT_TRUE(crate.isAsleep());

    c.change(scene(), slab);
    seconds(1);
    EXPECT_LT(crate.object().transform().position().y, c.crateYBelow);
  }
}

TEST_F(SleeperWakesTest, AStackAsleepOnASinkingSupportFallsWithIt) {
  auto& slab = box("Slab", {0, -0.5f, 0}, {4, 1, 4});
  auto& lower = bodyBox("Lower", {0, 0.5f, 0});
  auto& upper = bodyBox("Upper", {0, 1.5f, 0});
  seconds(3);
  ASSERT_TRUE(lower.isAsleep());
  ASSERT_TRUE(upper.isAsleep());

  // Sinking as a demolished building does: a little every step.
  for (int step = 0; step < 50; ++step) {
    // Fifty moves of 2 cm lower the slab by 1 m in all, so its top ends at -1 and the two crates
    // rest at -0.5 and 0.5.
    slab.object().transform().setPosition({0, -0.5f - 0.02f * static_cast<float>(step + 1), 0});
    frames(1);
  }
  seconds(1);
  EXPECT_NEAR(lower.object().transform().position().y, -0.5f, 0.05f);
  EXPECT_NEAR(upper.object().transform().position().y, 0.5f, 0.05f);
}

TEST_F(SleeperWakesTest, ACrateAsleepOnACrateThatIsRemovedOrTeleportedFalls) {
  struct Case {
    const char* what;
    std::function<void(engine::Scene&, engine::SceneObject& lower)> change;
  };
  const Case cases[] = {
      {"removed", [](engine::Scene& scene, engine::SceneObject& lower) { scene.remove(lower); }},
      {"teleported",
       [](engine::Scene&, engine::SceneObject& lower) {
         // Four metres aside is clear of the upper crate but still on the 20 m deep ground.
         lower.transform().setPosition(lower.transform().position() + glm::vec3(0, 0, 4));
       }},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20.0f;
    box("Ground", {x, -0.5f, 0}, {10, 1, 20});
    auto& lower = bodyBox("Lower", {x, 0.5f, 0});
    auto& upper = bodyBox("Upper", {x, 1.5f, 0});
    seconds(3);
    ASSERT_TRUE(upper.isAsleep());

    c.change(scene(), lower.object());
    seconds(1.5);
    // With the lower crate gone, the upper one drops from 1.5 to the ground and rests at half its
    // height.
    EXPECT_NEAR(upper.object().transform().position().y, 0.5f, 0.02f);
  }
}

TEST_F(SleeperWakesTest, AWallPushesTheCrateAsleepAgainstItAndLeavesTheOnesBesideOrFarAsleep) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  // Reaches from x = 1 to 2: the first crate starts exactly at 2, while the second ends at 0.5.
  auto& wall = box("Wall", {1.5f, 1.0f, 0}, {1, 2, 4});
  auto& against = bodyBox("Against", {2.5f, 0.5f, 0});  // its side on the wall's
  auto& beside = bodyBox("Beside", {0, 0.5f, 0});       // half a metre off the wall's other side
  auto& far = bodyBox("Far", {-6, 0.5f, 0});
  seconds(3);
  ASSERT_TRUE(against.isAsleep());
  ASSERT_TRUE(beside.isAsleep());
  ASSERT_TRUE(far.isAsleep());

  for (int frame = 0; frame < 25; ++frame) {
    // Moves the wall 1 m in 25 small steps. Its far side ends at x = 3, which should push the
    // crate's centre to about 3.5, past the 3.2 checked below.
    wall.object().transform().setPosition({1.5f + 0.04f * static_cast<float>(frame + 1), 1.0f, 0});
    frames(1);
  }
  EXPECT_GT(against.object().transform().position().x, 3.2f);
  // Switching the wall off must wake only what touched it, so the crate half a metre away and the
  // far one sleep on.
  wall.setEnabled(false);
  frames(2);
  EXPECT_TRUE(beside.isAsleep());
  EXPECT_TRUE(far.isAsleep());
}

}  // namespace
}  // namespace physics_testing
