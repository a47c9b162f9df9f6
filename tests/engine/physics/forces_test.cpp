/*
 * Pushes and turns bodies, then checks the resulting speeds, positions and angles, and runs one
 * toppling stack twice to compare the outcomes. Pushes are given between frames and show their
 * effect once the following steps have run.
 */
#include "engine/physics/rotation_math.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_testing {
namespace {

using ForcesTest = PhysicsTest;

TEST_F(ForcesTest, AnExplosionThrowsAKinematicBodyOnlyOnceItIsMadePhysical) {
  box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  auto& car = bodyBox("Car", {2, 0.5f, 0}, /*kinematic=*/true);
  const glm::vec3 blast{0, 0, 0};
  car.addExplosionForce(700.0f, blast, 5.0f, 1.0f);
  seconds(0.5);
  // Compared exactly: neither the blast nor gravity may move a kinematic body at all.
  EXPECT_EQ(car.object().transform().position(), glm::vec3(2, 0.5f, 0));

  car.isKinematic = false;
  car.addExplosionForce(700.0f, blast, 5.0f, 1.0f);
  frames(3);
  EXPECT_GT(car.velocity().x, 3.0f);  // away from the blast
  EXPECT_GT(car.velocity().y, 1.0f);  // and up, from the upwards modifier
  seconds(0.5);
  EXPECT_GT(car.object().transform().position().x, 4.0f);

  auto& farAway = bodyBox("FarAway", {20, 0.5f, 0});
  // At 20 m the box is far outside the blast's 5 m radius, so it must stay almost still.
  farAway.addExplosionForce(700.0f, blast, 5.0f);
  frames(3);
  EXPECT_NEAR(glm::length(farAway.velocity()), 0.0f, 0.1f);
}

TEST_F(ForcesTest, ForceKindsChangeVelocityAsTheirUnitsSay) {
  struct Case {
    engine::ForceKind kind;
    float expectedSpeed;  // m/s after one step, mass 2 kg, push of 10
  };
  // A mass of 2 kg separates the kinds that divide by mass from those that don't, and the step
  // length separates pushes spread over time from instant ones. An impulse of 10 gives 10 / 2 = 5
  // m/s, a velocity change gives the full 10 m/s.
  const Case cases[] = {
      {engine::ForceKind::Force, 10.0f / 2.0f * engine::Clock::kFixedStep},
      {engine::ForceKind::Acceleration, 10.0f * engine::Clock::kFixedStep},
      {engine::ForceKind::Impulse, 10.0f / 2.0f},
      {engine::ForceKind::VelocityChange, 10.0f},
  };
  for (const auto& c : cases) {
    auto& body = bodyBox("Puck", {0, 0, 0});
    // Without gravity the push is the only thing that changes the velocity.
    body.useGravity = false;
    body.mass = 2.0f;
    body.addForce({10, 0, 0}, c.kind);
    // Exactly one fixed step, because the expected speeds of the first two kinds are for a single
    // step.
    runtime().step(engine::Clock::kFixedStep);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.kind);
    // The next case puts its puck in the same place, so this one has to be gone by then.
    scene().removeNow(body.object());
  }
}

TEST_F(ForcesTest, RotateTowardsTurnsByAtMostTheBound) {
  auto& missile = bodyBox("Missile", {0, 0, 0});
  missile.useGravity = false;
  glm::quat target = engine::lookRotation({1, 0, 0});  // 90 degrees to the right
  // Angles from the starting rotation after each frame. Four turns of 20 degrees reach 80, the
  // fifth has only 10 left and ends at 90, and the sixth must not overshoot.
  for (float expected : {20.0f, 40.0f, 60.0f, 80.0f, 90.0f, 90.0f}) {
    // The turn is asked for again before every frame.
    missile.rotateTowards(target, 20.0f);
    frames(1);
    EXPECT_NEAR(engine::angleBetweenDegrees(missile.object().transform().rotation(), glm::quat(1, 0, 0, 0)), expected,
                0.01f);
  }
  EXPECT_NEAR(glm::distance(missile.object().transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
}

/// Drops a stack of boxes; the same scene must land the same way every time.
void buildStack(engine::Scene& scene) {
  auto& ground = scene.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<engine::BoxCollider>().size = {20, 1, 20};
  for (int i = 0; i < 12; ++i) {
    auto& crate = scene.createObject("Crate");
    // Position and tilt come from the index alone, with nothing random, so each load starts out
    // identical. Crate 5, for example, sits at (0.6, 6.5, 0.2), turned by 35 and 65 degrees.
    crate.transform().setPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
    crate.transform().setEulerDegrees({7.0f * i, 13.0f * i, 0});
    crate.addComponent<engine::BoxCollider>();
    crate.addComponent<engine::PhysicsBody>();
  }
}

TEST_F(ForcesTest, TheSameSceneRunsTheSameWay) {
  addScene("Stack", buildStack);
  auto run = [&] {
    // Loading the scene again gives the second run fresh objects in place of the scattered crates.
    runtime().loadScene("Stack");
    seconds(3);
    std::vector<glm::vec3> poses;
    for (auto* crate : scene().findAllNamed("Crate")) poses.push_back(crate->transform().position());
    return poses;
  };
  auto first = run();
  auto second = run();
  // Without this count, two empty lists would compare as equal and prove nothing.
  ASSERT_EQ(first.size(), 12u);
  // Exact equality on purpose: a tolerance would hide small differences between the runs.
  EXPECT_EQ(first, second);
  // The tilted stack topples and scatters: a run where small differences would show.
  for (glm::vec3 at : first) EXPECT_NEAR(at.y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_testing
