/*
 * Follows grenades and homing missiles from launch to blast, and checks how terrorists and
 * civilians on a path react to hits and to the call to run. The builders assemble each projectile
 * inactive, wire its parts and activate it last, so fuse, target search and launch sound begin
 * with complete data. Tests then run game time past the expected moment and read health, handles
 * and the mixer's play counts. Handles stand in for objects that a blast destroys, since plain
 * references to them would dangle.
 */
#include "tests/game/enemies/enemy_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/motion_path.h"
#include "engine/motion/path_follower.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/sphere_collider.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/enemy_script.h"
#include "game/npc/grenade.h"
#include "game/npc/homing_missile.h"
#include "game/npc/terrorist.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

namespace enemy_tests {
namespace {

using game::HomingMissile;

class ProjectileTest : public EnemyTest {
 protected:
  /// A grenade at `at` with the initial values and a blast effect template.
  game::Grenade& grenade(glm::vec3 at) {
    // Inactive until the effect is assigned, so the fuse starts on a complete grenade.
    auto& g = object("Grenade", nullptr, false);
    g.transform().setPosition(at);
    g.addComponent<engine::AudioSource>().clip = "blast";
    auto& charge = g.addComponent<game::Grenade>();
    // The template stays inactive in the scene and is found by name too, so one BlastEffect means
    // no blast yet and two mean a copy exists.
    auto& effect = object("BlastEffect", nullptr, false);
    object("Fireball", &effect);
    charge.explosionEffect = engine::ObjectHandle(&effect);
    g.setActive(true);
    return charge;
  }
  /// A missile at `at` facing +Z, flying at 10 units per second.
  HomingMissile& missile(glm::vec3 at) {
    auto& m = object("Missile", nullptr, false);
    m.transform().setPosition(at);
    auto& body = m.addComponent<engine::PhysicsBody>();
    body.useGravity = false;
    m.addComponent<engine::SphereCollider>().radius = 0.3f;
    auto& homing = m.addComponent<HomingMissile>();
    homing.missileVelocity = 10.0f;
    homing.homingMissile.reset(&body);
    homing.missileMod = engine::ObjectHandle(&object("Model", &m));
    homing.SmokePrefab.reset(&object("Smoke", &m).addComponent<engine::ParticleEmitter>());
    homing.missileClip = "launch";
    auto& blast = object("Explosion", &m, false);
    blast.addComponent<engine::AudioSource>().clip = "boom";
    homing.explosion = engine::ObjectHandle(&blast);
    // Activation searches for a target and plays the launch clip at once, so a target has to be in
    // the scene before missile() is called.
    m.setActive(true);
    return homing;
  }
  /// A straight route 100 units along +Z.
  engine::MotionPath& route() {
    auto& r = object("Route");
    object("From", &r);
    object("To", &r).transform().setPosition({0.0f, 0.0f, 100.0f});
    return r.addComponent<engine::MotionPath>();
  }
  // Counts add up over the whole test; a second explosion makes the count for its clip 2.
  std::size_t plays(const char* clip) { return runtime().service<engine::AudioMixer>().playCount(clip); }
};

TEST_F(ProjectileTest, AGrenadeExplodesOnceWhenItsFuseRunsOutAndThrowsAKinematicBody) {
  auto& prop = object("Prop");
  // Two units along +X at the grenade's own height, so the push shows up as growing x.
  prop.transform().setPosition({2.0f, 0.5f, 0.0f});
  auto& propBody = prop.addComponent<engine::PhysicsBody>();
  propBody.isKinematic = true;
  prop.addComponent<engine::BoxCollider>();
  game::Grenade& charge = grenade({0.0f, 0.5f, 0.0f});
  engine::ObjectHandle grenadeObject(&charge.object());
  EXPECT_FLOAT_EQ(charge.countdown, 3.0f);

  seconds(2.9);
  EXPECT_FALSE(charge.hasExploded);
  EXPECT_TRUE(scene().findAllNamed("BlastEffect").size() == 1);
  // Brings the total to 3.05 s, just past the fuse of 3. From here on charge must not be used, as
  // its object is gone.
  seconds(0.15);
  EXPECT_FALSE(grenadeObject) << "the grenade goes with its blast";
  EXPECT_EQ(plays("blast"), 1u);
  EXPECT_EQ(scene().findAllNamed("BlastEffect").size(), 2u) << "the effect is copied into the level";
  EXPECT_FALSE(propBody.isKinematic);
  frames(10);
  EXPECT_GT(prop.transform().position().x, 2.05f) << "thrown away from the blast";
  // About 2.2 s after the blast, so the copy's 2 s are over while the template remains.
  seconds(2.0);
  EXPECT_EQ(scene().findAllNamed("BlastEffect").size(), 1u) << "the copy goes after 2 s";
  EXPECT_EQ(plays("blast"), 1u);
}

TEST_F(ProjectileTest, AMissileLocksOnToAnEnemyNearerThanTenUnitsOnly) {
  for (float gap : {9.9f, 10.0f}) {
    SCOPED_TRACE(gap);
    game::EnemyAI& ai = enemy({gap, 0.0f, 0.0f});
    HomingMissile& homing = missile({0.0f, 0.0f, 0.0f});
    // Read without running a frame, because the lock is made on activation. The limit is strict:
    // exactly 10 units is already too far.
    EXPECT_EQ(homing.target.get() == &ai.object(), gap < 10.0f);
    EXPECT_EQ(plays("launch") > 0, true);
    // Both go before the next pass, or the missile of the 10-unit case would find the enemy left
    // at 9.9.
    scene().remove(ai.object());
    scene().remove(homing.object());
    frames(1);
  }
}

TEST_F(ProjectileTest, TwoMissileHitsKillAnEnemyWithoutWakingIt) {
  game::EnemyAI& ai = enemy({0.0f, 0.0f, 8.0f});
  for (int hit = 1; hit <= 2; ++hit) {
    HomingMissile& homing = missile({0.0f, 1.0f, 2.0f});
    // Copied so that the check after the blast can ask whether the model still exists.
    engine::ObjectHandle model = homing.missileMod;
    ASSERT_EQ(homing.target.get(), &ai.object());
    // The missile's front starts at z 2.3 and the enemy's near face is at 7.5: 5.2 units at 10 a
    // second take about half a second, so the hit is well over by then.
    seconds(1.0);
    EXPECT_EQ(ai.currentHealth, 100 - 50 * hit);
    EXPECT_FALSE(model) << "the visible missile is gone";
    // The missile component itself outlives the blast; the smoke merely stops being emitted.
    EXPECT_EQ(homing.SmokePrefab->emissionRate, 0.0f);
    EXPECT_EQ(homing.explosion->parent(), nullptr) << "the explosion stays where it happened";
    EXPECT_EQ(plays("boom"), static_cast<std::size_t>(hit));
  }
  frames(1);
  EXPECT_TRUE(ai.isDead);
  EXPECT_FALSE(ai.playerDetected);
}

TEST_F(ProjectileTest, AMissileTouchingAnUntaggedBuildingKeepsFlyingAndSteering) {
  game::EnemyAI& ai = enemy({0.0f, 0.0f, 9.0f});
  wall({0.0f, 1.0f, 4.0f}, {4.0f, 0.2f, 0.2f});  // a beam across its way, as buildings are untagged
  HomingMissile& homing = missile({0.0f, 1.0f, 2.0f});
  engine::ObjectHandle model = homing.missileMod;
  // The beam's near face at z 3.9 is met after about 0.16 s. Even unhindered, the front would be
  // only at 6.3 by 0.4 s, short of the enemy at 8.5, so an explosion here could come only from the
  // beam.
  seconds(0.4);
  EXPECT_TRUE(model) << "no explosion on an untagged building";
  EXPECT_FALSE(homing.explosion->activeSelf());
  EXPECT_EQ(homing.target.get(), &ai.object());
}

TEST_F(ProjectileTest, ATerroristHitTwiceBleedsAndStopsItsRouteOnce) {
  engine::MotionPath& path = route();
  auto& t = object("Terrorist");
  auto& follower = t.addComponent<engine::PathFollower>();
  follower.path.reset(&path);
  follower.speed = 2.0f;
  t.addComponent<engine::Animator>();
  auto& terrorist = t.addComponent<game::Terrorist>();
  terrorist.blood = engine::ObjectHandle(&object("Blood", &t, false));
  // Gives the follower time to set off by itself. At 2 units a second it has covered about 2 of
  // its 100, so it cannot have stopped by arriving.
  seconds(1.0);

  terrorist.hitBody();
  EXPECT_TRUE(terrorist.isDead);
  EXPECT_TRUE(terrorist.blood->activeSelf());
  EXPECT_TRUE(t.getComponent<engine::Animator>()->getBool("isDead"));
  EXPECT_FALSE(follower.isMoving());
  // Set off again by the scene, the body is not stopped a second time.
  follower.startFollowing();
  // The body is already dead, so this hit must leave the follower moving; a repeated stop would
  // show here.
  terrorist.hitBody();
  EXPECT_TRUE(follower.isMoving());
}

TEST_F(ProjectileTest, ACivilianRunsAsItsLevelSaysAndNotOnceDead) {
  struct Case {
    int level;
    bool setOff;
    float speed;
  };
  // Setting off and speed are separate outcomes: level 3 sets off at the unchanged 1.5, level 4
  // only raises the speed to 3, and level 6 does both.
  for (Case c : {Case{3, true, 1.5f}, Case{4, false, 3.0f}, Case{6, true, 3.0f}, Case{10, false, 3.0f}}) {
    SCOPED_TRACE(c.level);
    GameConstants::activeLevel = c.level;
    auto& civilian = object("Civilian");
    auto& follower = civilian.addComponent<engine::PathFollower>();
    // Keeps the follower still on its own, so movement can come only from startRunning().
    follower.startOnStart = false;
    follower.speed = 1.5f;
    follower.path.reset(&route());
    civilian.addComponent<engine::Animator>();
    auto& walker = civilian.addComponent<game::EnemyScript>();
    frames(1);
    walker.startRunning();
    EXPECT_TRUE(civilian.getComponent<engine::Animator>()->getBool("isRun"));
    EXPECT_EQ(follower.isMoving(), c.setOff);
    EXPECT_FLOAT_EQ(follower.speed, c.speed);

    // Puts the follower back to standing at 1.5, so that anything the call after death changed
    // would be visible.
    follower.stop();
    follower.speed = 1.5f;
    walker.Death();
    walker.startRunning();
    frames(1);
    EXPECT_FALSE(follower.isMoving()) << "a dead civilian ignores the call";
    EXPECT_FLOAT_EQ(follower.speed, 1.5f);
    EXPECT_TRUE(civilian.getComponent<engine::Animator>()->getBool("isDead"));
    scene().remove(civilian);
    frames(1);
  }
}

}  // namespace
}  // namespace enemy_tests
