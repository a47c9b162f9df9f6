/*
 * Checks how a melee enemy is hurt, woken, killed and removed, how it closes in and punches, and
 * how route markers hand over to each other until the level fails. Bodies are placed by hand and
 * frames are run, so strikes, punches and arrivals come from real overlaps. Some tests write the
 * enemy's fields directly instead, to isolate one decision. The results are read from the
 * component fields, the animator flags and the log. Most checks follow at least one frame, because
 * the enemy applies its state as frames run.
 */
#include "tests/game/enemies/enemy_fixture.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/ui/slider.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/enemy_check_points.h"

#include <gtest/gtest.h>

namespace enemy_tests {
namespace {

using game::EnemyAI;

// The enemy must have an Animator, as those built by the fixture do; the pointer is used without a
// check.
bool animatorBool(const EnemyAI& ai, const char* name) {
  return ai.object().getComponent<engine::Animator>()->getBool(name);
}
// Reads whether the collider is enabled, not whether the object is active: the fist object stays
// on and its collider alone is switched.
bool punchLive(const EnemyAI& ai) { return ai.rightPunch->getComponent<engine::BoxCollider>()->isEnabled(); }

// The attack volume reaches 1 m past the dinosaur's nose: an enemy 3 m ahead is struck.
constexpr glm::vec3 kInReach{0.0f, 0.0f, -37.0f};

// The attack volume spans z -39 to -37 and the enemy's body starts at -37.5, so they overlap by
// half a metre. The dinosaur's own body ends at -39, short of the enemy's reach at -38.5, so no
// punch mixes in.
TEST_F(EnemyTest, TenStrikesKillAnEnemyWhoseBarReadsZeroAndWhichGoesFiveSecondsLater) {
  EnemyAI& ai = enemy(kInReach);
  // A handle is needed because the enemy is destroyed before the test ends; it then reads false,
  // while the reference ai may no longer be used.
  engine::ObjectHandle body(&ai.object());
  for (int strikes = 1; strikes <= 9; ++strikes) {
    strike();
    EXPECT_EQ(ai.currentHealth, 100 - 10 * strikes);
    EXPECT_FLOAT_EQ(ai.enemyHealthbar->value(), 100.0f - 10.0f * strikes);
  }
  EXPECT_FALSE(ai.isDead);
  EXPECT_TRUE(ai.playerDetected) << "a strike wakes the enemy";
  EXPECT_TRUE(animatorBool(ai, "playerDetected"));
  EXPECT_TRUE(log.contains("other is: Hit other name is: hitBox", engine::LogLevel::Info))
      << "each contact is a developer line, as the other developer lines are";

  strike();
  EXPECT_TRUE(ai.isDead);
  EXPECT_FLOAT_EQ(ai.enemyHealthbar->value(), 0.0f);
  EXPECT_TRUE(animatorBool(ai, "isDead"));
  EXPECT_FALSE(ai.object().getComponent<engine::NavigationAgent>()->isEnabled());
  EXPECT_TRUE(ai.object().getComponent<engine::PhysicsBody>()->isKinematic);
  // The strike itself runs six frames, 0.1 s, so this lands just under 5 s after the death and the
  // next wait just past it.
  seconds(4.8);
  EXPECT_TRUE(body);
  seconds(0.3);
  EXPECT_FALSE(body) << "removed 5 s after its death";
}

TEST_F(EnemyTest, MissileDamageTakesHealthWithoutWakingTheEnemy) {
  EnemyAI& ai = enemy(kInReach);
  ai.Damage(50);
  frames(1);
  EXPECT_EQ(ai.currentHealth, 50);
  EXPECT_FLOAT_EQ(ai.enemyHealthbar->value(), 50.0f);
  EXPECT_FALSE(ai.playerDetected);
  EXPECT_FALSE(animatorBool(ai, "playerDetected"));
  ai.Damage(50);
  // Damage has brought health to zero; the frame gives the enemy the chance to notice and die.
  frames(1);
  EXPECT_TRUE(ai.isDead);
  EXPECT_FALSE(ai.playerDetected);
}

TEST_F(EnemyTest, AnAwareEnemyIsCloseWithinEighteenUnitsAndItsScannerGoesOff) {
  struct Case {
    float distance;
    bool close;
  };
  for (Case c : {Case{17.0f, true}, Case{18.0f, true}, Case{18.5f, false}, Case{40.0f, false}}) {
    SCOPED_TRACE(c.distance);
    // The dinosaur is about 44.7 units away, so a close result can come only from the distance
    // written below. The limit of 18 is itself still close.
    EnemyAI& ai = enemy({20.0f, 0.0f, 0.0f});
    ai.playerDetect = engine::ObjectHandle(&object("Scanner", &ai.object()));
    auto* agent = ai.object().getComponent<engine::NavigationAgent>();
    ai.distance = c.distance;
    frames(1);
    EXPECT_FALSE(animatorBool(ai, "isClose")) << "unaware, nothing is close";
    ai.playerDetected = true;
    frames(1);
    EXPECT_EQ(animatorBool(ai, "isClose"), c.close);
    EXPECT_EQ(agent->stoppingDistance, c.close ? 18.0f : 0.0f);
    EXPECT_FALSE(ai.playerDetect->activeSelf());
    // Removed, with a frame to complete it, so the next case does not build its enemy on top of
    // this one.
    scene().remove(ai.object());
    frames(1);
  }
}

TEST_F(EnemyTest, TheDinosaurWalkingIntoAnEnemyIsPunchedASecondLaterForASecond) {
  EnemyAI& ai = enemy(kInReach);
  // The dinosaur's body now ends at z -38, half a metre inside the reach that starts at -38.5, yet
  // still clear of the enemy's own body at -37.5.
  dinosaur().transform().setPosition(kInReach - glm::vec3(0.0f, 0.0f, 2.0f));  // inside its reach
  seconds(0.9);
  EXPECT_FALSE(punchLive(ai));
  seconds(0.2);
  EXPECT_TRUE(punchLive(ai));
  seconds(1.0);
  EXPECT_FALSE(punchLive(ai));
}

TEST_F(EnemyTest, ADeadEnemyStartsNoPunch) {
  EnemyAI& ai = enemy(kInReach);
  // Health is set straight to zero, and the frame after it turns that into death before the
  // dinosaur comes near.
  ai.currentHealth = 0;
  frames(1);
  ASSERT_TRUE(ai.isDead);
  dinosaur().transform().setPosition(kInReach - glm::vec3(0.0f, 0.0f, 2.0f));
  // Stays under the 5 s after which a dead enemy is removed, so ai can still be read.
  seconds(2.5);
  EXPECT_FALSE(punchLive(ai));
}

// A route of two markers in a loop, the finish last; a walker is moved onto a marker.
class RouteTest : public EnemyTest {
 protected:
  // The two markers point at each other, and only the first starts switched on. The walker begins
  // at z -20, outside the zones around 10 and 30, and its box is raised so that it does not touch
  // the floor.
  RouteTest() {
    marker_ = &routeMarker("Marker", "enemyCheckPoints", {0.0f, 0.0f, 10.0f}, true);
    finish_ = &routeMarker("Finish", "enemyFinish", {0.0f, 0.0f, 30.0f}, false);
    marker_->nextCheckPoint = engine::ObjectHandle(&finish_->object());
    finish_->nextCheckPoint = engine::ObjectHandle(&marker_->object());
    walker_ = &object("Walker");
    walker_->setTag("enemy");
    walker_->addComponent<engine::PhysicsBody>().isKinematic = true;
    walker_->addComponent<engine::BoxCollider>().center = {0.0f, 1.0f, 0.0f};
    walker_->transform().setPosition({0.0f, 0.0f, -20.0f});
  }
  game::EnemyCheckPoints& routeMarker(const std::string& name, const std::string& tag, glm::vec3 at, bool on) {
    auto& m = object(name, nullptr, on);
    m.setTag(tag);
    m.transform().setPosition(at);
    auto& zone = m.addComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    zone.size = {4.0f, 4.0f, 4.0f};
    auto& points = m.addComponent<game::EnemyCheckPoints>();
    points.gpm.reset(&gpm());
    return points;
  }
  // Moves the walker in one jump and runs two frames for the overlap to be reported. The zones are
  // 4 wide and 20 apart, so arriving at one means having left the other.
  void walkTo(const game::EnemyCheckPoints& marker) {
    walker_->transform().setPosition(marker.object().transform().position());
    frames(2);
  }
  game::EnemyCheckPoints* marker_ = nullptr;
  game::EnemyCheckPoints* finish_ = nullptr;
  engine::SceneObject* walker_ = nullptr;
};

TEST_F(RouteTest, TheFinishFailsTheLevelAtTheSecondArrivalNotTheFirst) {
  walkTo(*marker_);
  EXPECT_FALSE(marker_->object().activeSelf());
  EXPECT_TRUE(finish_->object().activeSelf());
  walkTo(*finish_);
  EXPECT_EQ(finish_->enemyHitCount, 1);
  EXPECT_TRUE(log.contains("enemyHitCount: 1"));
  EXPECT_FALSE(gpm().adCheck) << "the first arrival does not fail";
  EXPECT_TRUE(marker_->object().activeSelf());

  // A second lap is possible because reaching the finish switched the first marker on again.
  walkTo(*marker_);
  walkTo(*finish_);
  EXPECT_EQ(finish_->enemyHitCount, 2) << "the count survives the marker going off and on";
  EXPECT_TRUE(gpm().levelFailPanel->activeSelf());
}

TEST_F(RouteTest, AnEnemyOnFootPassingAMarkerIsIgnored) {
  // Tags are compared with case: "enemy" counts on the route, "Enemy" does not.
  walker_->setTag("Enemy");
  walkTo(*marker_);
  EXPECT_TRUE(marker_->object().activeSelf());
  EXPECT_FALSE(finish_->object().activeSelf());
}

}  // namespace
}  // namespace enemy_tests
