// The level's hazards through the physics world: obstacles and the way out that the dinosaur
// walks into, and chains whose joints break.

#include "tests/game/world/world_fixture.h"

#include "engine/animation/animator.h"
#include "engine/materials/shape_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_joint.h"
#include "game/state/game_constants.h"
#include "game/world/chain_break.h"
#include "game/world/obstacles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace world_tests {
namespace {

using game::Obstacles;

// Gives each test a walking dinosaur at the origin and the panels that the end of a level shows or
// hides. gate() puts a trigger in its path, and the small predicates read the outcome.
class HazardsTest : public WorldTest {
 protected:
  HazardsTest() {
    walker({0.0f, 0.0f, 0.0f});
    // The canvas starts visible and the two panels hidden, so any change the tests see comes from
    // the code under test.
    gpm().mainCanvas.reset(&object("MainCanvas"));
    gpm().levelCompletePanel.reset(&object("levelCompletePanel", nullptr, false));
    gpm().rateUsPanel.reset(&object("rateUsPanel", nullptr, false));
  }

  // The tag decides what the gate does: "obstacle" fails the level and "End" completes it. The
  // gate is a child of a machine that carries the animator, and the machine stays inactive until
  // all fields are set, so nothing starts half configured.
  Obstacles& gate(const std::string& tag, bool animated = false) {
    auto& machine = object(tag + "Machine", nullptr, false);
    auto& animator = machine.addComponent<engine::Animator>();
    animator.setBool("isRun", true);
    auto& o = object(tag, &machine);
    o.setTag(tag);
    o.transform().setPosition({0.0f, 1.0f, 4.0f});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {6.0f, 2.0f, 1.0f};
    auto& look = o.addComponent<engine::ShapeRenderer>();
    look.materials.push_back(std::make_shared<engine::Material>());
    look.materials[0]->color = {0.2f, 0.2f, 0.2f, 1.0f};
    auto& obstacle = o.addComponent<Obstacles>();
    obstacle.gpm.reset(&gpm());
    // The warning is a material object of its own, because showsWarning() compares pointers and
    // not colours.
    obstacle.materialToRender = std::make_shared<engine::Material>();
    obstacle.materialToRender->color = {1.0f, 0.9f, 0.0f, 1.0f};
    obstacle.isAnimator = animated;
    machine.setActive(true);
    return obstacle;
  }
  bool showsWarning(Obstacles& obstacle) {
    return obstacle.object().getComponent<engine::ShapeRenderer>()->sharedMaterial(0) == obstacle.materialToRender;
  }
  bool frozen() { return dinosaurBody().getComponent<engine::PhysicsBody>()->isKinematic; }
  bool failed() { return gpm().levelFailPanel->activeSelf(); }
  bool completed() { return gpm().levelCompletePanel->activeSelf(); }
  // The walk ends as soon as the dinosaur is frozen. It may also end without a hit, so tests
  // assert frozen() before they rely on the contact.
  void walkIntoIt() {
    walk({0.0f, 0.0f, 1.0f}, 3.0, [&] { return frozen(); });
  }
  // Counts the failure events in the log, which tells one failure from several; the panel looks
  // the same either way.
  int fails() {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogLine& line) {
      return line.text.starts_with("analytics event: progression fail");
    }));
  }
};

TEST_F(HazardsTest, AnObstacleFreezesTheDinosaurBlinksAndFailsTheLevelThreeSecondsLater) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "still");
    Obstacles& obstacle = gate("obstacle", animated);
    engine::Animator& animator = *obstacle.object().parent()->getComponent<engine::Animator>();
    walkIntoIt();
    ASSERT_TRUE(frozen());
    EXPECT_TRUE(log.contains(animated ? "player triggered True" : "player triggered False"));
    EXPECT_EQ(log.contains("stop", engine::LogLevel::Info), animated);
    EXPECT_FLOAT_EQ(animator.speed, animated ? 0.0f : 1.0f) << "only an animated obstacle stops";
    glm::vec3 heldAt = dinosaurBody().transform().position();
    // Pushes forward for the whole wait, so that a freeze that did not hold would show as a change
    // from `heldAt`.
    dinosaurBody().getComponent<engine::CharacterMotor>()->setMoveInput({0.0f, 0.0f, 1.0f});

    // Warning and own look, 0.5 s each, from the hit on.
    std::string blink;
    // Samples at 0, 0.5, 1.0, 1.5 and 2.0 s after the hit. The loop ends at 2.5 s, when the level
    // must not have failed yet, and 0.6 s more passes the 3 s mark.
    for (int i = 0; i < 5; ++i) {
      blink += showsWarning(obstacle) ? 'W' : 'o';
      seconds(0.5);
    }
    EXPECT_EQ(blink, "WoWoW");
    EXPECT_LT(glm::length(dinosaurBody().transform().position() - heldAt), 1e-3f) << "the motor moves nothing";
    EXPECT_FALSE(failed());
    seconds(0.6);
    EXPECT_TRUE(failed()) << "3 s after the hit";
    EXPECT_TRUE(gpm().mainCanvas->activeSelf());
    EXPECT_FALSE(completed());

    // The next round starts from a fresh level.
    scene().removeNow(*obstacle.object().parent());
    gpm().adCheck = false;
    gpm().levelFailPanel->setActive(false);
    auto& body = *dinosaurBody().getComponent<engine::PhysicsBody>();
    // Without this the second round would end its walk at once, because walkIntoIt() stops on
    // frozen().
    body.isKinematic = false;
    body.setPosition({0.0f, 0.0f, 0.0f});
    // Clears the forward input given above; otherwise the dinosaur would set off before the next
    // gate is built.
    dinosaurBody().getComponent<engine::CharacterMotor>()->stop();
    // The next round looks for its own lines, and leftovers from this one could satisfy those
    // checks.
    log.clear();
    frames(2);
  }
}

TEST_F(HazardsTest, TheWayOutFreezesTheDinosaurHidesTheHudAndCompletesTheLevelThreeSecondsLater) {
  playing(1, 9);
  gate("End");
  walkIntoIt();
  ASSERT_TRUE(frozen());
  EXPECT_TRUE(log.contains("player triggered"));
  EXPECT_FALSE(gpm().mainCanvas->activeSelf());
  // The delay is bracketed: nothing at 2.8 s, complete by 3.2 s. The canvas is hidden from the hit
  // on and must be back once the level is complete.
  seconds(2.8);
  EXPECT_FALSE(completed());
  seconds(0.4);
  EXPECT_TRUE(completed());
  EXPECT_TRUE(gpm().mainCanvas->activeSelf());
  EXPECT_TRUE(GameConstants::isLevelComplete);
  EXPECT_EQ(GameConstants::activeLevel, 10);
  EXPECT_FALSE(failed());
}

TEST_F(HazardsTest, AFailFlagRaisedWhileTheWayOutCompletesWins) {
  playing(1, 9);
  gate("End");
  walkIntoIt();
  // Halfway through the 3 s delay, so the completion is already pending when the fail flag goes
  // up.
  seconds(1.5);
  GameConstants::isLevelFail = true;  // the countdown ran out on the way through the gate
  // Called by hand so that the manager acts on the flag now. The wait that follows ends 3.5 s
  // after the hit, past the moment when the completion was due.
  gpm().onAfterAnimation();
  seconds(2.0);
  EXPECT_TRUE(failed());
  EXPECT_FALSE(completed());
  EXPECT_FALSE(GameConstants::isLevelComplete);
  EXPECT_EQ(GameConstants::activeLevel, 9) << "nothing unlocked";
}

TEST_F(HazardsTest, OnlyTheDinosaurTriggersObstacles) {
  Obstacles& obstacle = gate("obstacle");
  Obstacles& way = gate("End");
  auto& truck = object("Truck");
  truck.setTag("traffic");
  for (engine::SceneObject* other : {&truck, &attackVolume()}) {
    obstacle.touchedBy(*other);
    way.touchedBy(*other);
  }
  // Longer than the 3 s delay, so a failure or completion started by mistake would have come
  // through by now.
  seconds(3.5);
  EXPECT_FALSE(frozen());
  EXPECT_FALSE(showsWarning(obstacle));
  EXPECT_FALSE(failed());
  EXPECT_FALSE(completed());
  EXPECT_TRUE(gpm().mainCanvas->activeSelf());
}

// Both links hang far from the dinosaur and 3 units apart, so the joints alone decide what
// happens.
TEST_F(HazardsTest, ABrokenChainFailsTheLevelOnceHoweverManyLinksBreak) {
  // Two links of a chain, each held to the world by a joint that gives at 500 N.
  std::vector<engine::PhysicsBody*> links;
  for (int i = 0; i < 2; ++i) {
    auto& link = object("Link" + std::to_string(i), nullptr, false);
    link.transform().setPosition({20.0f + 3.0f * i, 3.0f, 0.0f});
    links.push_back(&link.addComponent<engine::PhysicsBody>());
    links.back()->mass = 10.0f;
    link.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 1.0f};
    link.addComponent<engine::PhysicsJoint>().breakForce = 500.0f;
    link.addComponent<game::ChainBreak>();
    link.setActive(true);
  }
  seconds(1.0);
  EXPECT_FALSE(GameConstants::isLevelFail) << "a chain holds its own weight";
  for (engine::PhysicsBody* link : links) {
    // An impulse of 400 on a mass of 10 means a change of speed of 40 units per second, which the
    // joint must absorb at once; that takes it past its break force.
    link->addImpulse({0.0f, 0.0f, 400.0f});
    // The links break one after the other, and the manager gets ten updates after each. The second
    // break therefore arrives when the level has already failed, and must not be reported again.
    for (int f = 0; f < 10; ++f) {
      frames(1);
      gpm().onAfterAnimation();
    }
  }
  EXPECT_TRUE(GameConstants::isLevelFail);
  EXPECT_TRUE(log.contains("chain broke: "));
  EXPECT_TRUE(failed());
  EXPECT_EQ(fails(), 1);
}

}  // namespace
}  // namespace world_tests
