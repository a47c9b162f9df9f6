/*
 * Tests how an enemy notices and hurts the dinosaur: a sweeping scanner that sets the enemy's
 * playerDetected, and a gun whose shots lower the health bar. Each fixture builds its object
 * inactive, adds the components and switches it on afterwards; the tests then place the dinosaur,
 * let game time run and read the outcome. Tests that loop over cases remove the enemy or gun and
 * the wall at the end of each pass, so that one case cannot influence the next.
 */
#include "tests/game/enemies/enemy_fixture.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/materials/line_renderer.h"
#include "engine/physics/physics_body.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/muzzle_fire.h"
#include "game/npc/player_detect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace enemy_tests {
namespace {

using game::MuzzleFire;
using game::PlayerDetect;

// The yaw of the scanner, -180 .. 180.
float yaw(const PlayerDetect& scanner) {
  // Angles above 180 are folded back by a full turn, so 290 reads as -70 and the two ends of the
  // sweep get opposite signs.
  float y = scanner.object().transform().eulerDegrees().y;
  return y > 180.0f ? y - 360.0f : y;
}

class VisionTest : public EnemyTest {
 protected:
  /// An enemy at the origin facing +Z, its scanner 1.5 m up.
  PlayerDetect& scanner() {
    game::EnemyAI& ai = enemy({0.0f, 0.0f, 0.0f});
    auto& eye = object("Scanner", &ai.object(), false);
    eye.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
    auto& scan = eye.addComponent<PlayerDetect>();
    eye.setActive(true);
    ai.playerDetect = engine::ObjectHandle(&eye);
    enemy_ = &ai;
    return scan;
  }
  /// Lets the sweep run over the dinosaur for a whole period.
  void sweep() { seconds(1.2); }
  // Null until scanner() runs, and replaced by each further call. It points at the enemy of the
  // latest call, which a test may already have removed.
  game::EnemyAI* enemy_ = nullptr;
};

TEST_F(VisionTest, TheScannerSweepsBetweenItsTwoEndsCrossingAheadTwicePerPeriod) {
  PlayerDetect& scan = scanner();
  EXPECT_FLOAT_EQ(scan.pointA.y, 70.0f);
  EXPECT_FLOAT_EQ(scan.pointB.y, -70.0f);
  float lowest = 180.0f, highest = -180.0f;
  int crossings = 0;
  // One frame first, so that the first yaw compared comes from the running sweep and not from the
  // rotation the scanner was built with.
  frames(1);
  float last = yaw(scan);
  // One period is 2 / speed = 1 s.
  for (int frame = 0; frame < 60; ++frame) {
    frames(1);
    const float now = yaw(scan);
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
    // Zero counts as not positive, so a sweep that lands exactly on it is counted once: 3, 0, -3
    // changes sign between the first two samples only.
    if ((last > 0.0f) != (now > 0.0f)) ++crossings;
    last = now;
  }
  // The yaw is sampled once per frame and may step past the very end of the sweep, hence the
  // tolerance of 5 degrees.
  EXPECT_NEAR(highest, 70.0f, 5.0f);
  EXPECT_NEAR(lowest, -70.0f, 5.0f);
  EXPECT_EQ(crossings, 2);
}

TEST_F(VisionTest, TheDinosaurIsSeenWithinRangeAndNotPastItOrBehindAWall) {
  struct Case {
    const char* what;
    float z;
    bool wall;
    bool seen;
  };
  for (Case c : {Case{"in the open at 30", 30.0f, false, true}, Case{"at 51", 51.0f, false, false},
                 Case{"behind a wall", 30.0f, true, false}}) {
    SCOPED_TRACE(c.what);
    PlayerDetect& scan = scanner();
    // The body's near face is 1 unit short of its centre.
    dinosaur().transform().setPosition({0.0f, 0.0f, c.z + 1.0f});
    // At z 10 the wall stands between the scanner at 0 and the dinosaur at 31, whose distance is
    // the same as in the open case.
    engine::SceneObject* shield = c.wall ? &wall({0.0f, 2.0f, 10.0f}, {20.0f, 4.0f, 1.0f}) : nullptr;
    sweep();
    EXPECT_EQ(enemy_->playerDetected, c.seen);
    EXPECT_EQ(scan.object().activeSelf(), !c.seen) << "the aware enemy switches its scanner off";
    // The next pass builds a new enemy, so this one must go. After this line scan and enemy_ are
    // stale until scanner() is called again.
    scene().remove(enemy_->object());
    if (shield != nullptr) scene().remove(*shield);
    frames(1);
  }
}

class GunTest : public EnemyTest {
 protected:
  /// A gun at the origin aiming along +Z at chest height, showing unless told otherwise.
  /// Made a moment into the level: no shot is due at game time 0.
  MuzzleFire& gun(bool shouldShow = true) {
    seconds(0.1);
    auto& g = object("Gun", nullptr, false);
    g.transform().setPosition({0.0f, 1.5f, 0.0f});
    g.addComponent<engine::AudioSource>().clip = "gunshot";
    // The line is not wired to fire.laserLine here; the first gun test checks that the gun finds
    // it by itself.
    auto& line = g.addComponent<engine::LineRenderer>();
    line.setEnabled(false);
    auto& fire = g.addComponent<MuzzleFire>();
    fire.shouldShow = shouldShow;
    fire.gpm.reset(&gpm());
    fire.muzzleFire = engine::ObjectHandle(&object("Flash", &g, false));
    fire.fpsCam = engine::ObjectHandle(&object("Aim", &g));
    g.setActive(true);
    return fire;
  }
};

TEST_F(GunTest, AGunAimedAtTheDinosaurLowersTheBarByTenOncePerSecondAndNotThroughAWall) {
  for (bool walled : {false, true}) {
    SCOPED_TRACE(walled ? "behind a wall" : "in the open");
    // The open case leaves the bar at 70, so the walled case needs it filled again.
    gpm().healthBar->setValue(100.0f);
    dinosaur().transform().setPosition({0.0f, 0.0f, 20.0f});
    engine::SceneObject* shield = walled ? &wall({0.0f, 2.0f, 10.0f}, {6.0f, 4.0f, 1.0f}) : nullptr;
    MuzzleFire& fire = gun();
    // Three shots of 10 take 100 down to 70. Stopping at 2.95 s keeps clear of the fourth shot,
    // due at 3 s.
    seconds(2.95);  // shots at the start and 1 and 2 s later
    EXPECT_FLOAT_EQ(health(), walled ? 100.0f : 70.0f);
    EXPECT_TRUE(fire.laserLine) << "taken from the gun's own object";
    scene().remove(fire.object());
    if (shield != nullptr) scene().remove(*shield);
    frames(1);
  }
}

TEST_F(GunTest, AGunThatMustNotShowNeverFlashesOrFires) {
  dinosaur().transform().setPosition({0.0f, 0.0f, 20.0f});
  MuzzleFire& fire = gun(false);
  // 150 frames are 2.5 s, long enough for three shots from a showing gun. The flash is checked on
  // each frame because a short one could be over by the end.
  for (int frame = 0; frame < 150; ++frame) {
    frames(1);
    ASSERT_FALSE(fire.muzzleFire->activeSelf());
  }
  EXPECT_FLOAT_EQ(health(), 100.0f);
  EXPECT_EQ(runtime().service<engine::AudioMixer>().playCount("gunshot"), 0u);
}

TEST_F(GunTest, AShotThatMeetsACratePushesItAwayAndHurtsNoOne) {
  dinosaur().transform().setPosition({0.0f, 0.0f, 20.0f});
  // The crate shares the gun's height of 1.5 and stands at z 8, in the line of fire to the
  // dinosaur at z 20.
  engine::SceneObject& box = crate({0.0f, 1.5f, 8.0f});
  gun();
  seconds(0.5);
  // The gun aims along +Z, so a push away from it shows as positive z velocity. Half a second
  // covers the first shot but not the second.
  EXPECT_GT(box.getComponent<engine::PhysicsBody>()->velocity().z, 0.1f);
  EXPECT_FLOAT_EQ(health(), 100.0f);
}

}  // namespace
}  // namespace enemy_tests
