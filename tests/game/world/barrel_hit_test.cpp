// Props knocked about by the dinosaur's body: a capsule on a character motor walks into them
// through the physics world.

#include "tests/game/world/world_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_body.h"
#include "game/state/game_constants.h"
#include "game/world/barrel_hit.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

using game::barrelHit;

class BarrelHitTest : public WorldTest {
 protected:
  BarrelHitTest() { walker({0.0f, 0.0f, 0.0f}); }

  // A prop as the game's prefabs build it: a body with gravity and a solid box, its blast
  // under it, its sound beside it (a sound on the prop would stop with it).
  barrelHit& prop(const std::string& tag, glm::vec3 at, float mass = 40.0f) {
    auto& o = object(tag + "Prop", nullptr, false);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<engine::PhysicsBody>().mass = mass;
    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = {1.0f, 1.0f, 1.0f};
    box.center = {0.0f, 0.5f, 0.0f};
    auto& hit = o.addComponent<barrelHit>();
    hit.gpm.reset(&gpm());
    hit.barrelBoom.reset(&object("BarrelBoom", &o, false));
    hit.carBoom.reset(&object("CarBoom", &o, false));
    auto& sound = object(tag + "Sound").addComponent<engine::AudioSource>();
    sound.clip = "explosion";
    hit.explode.reset(&sound);
    o.setActive(true);
    return hit;
  }
  engine::PhysicsBody& body(barrelHit& hit) { return *hit.object().getComponent<engine::PhysicsBody>(); }
  void walkInto(barrelHit& hit) {
    engine::ObjectHandle prop(&hit.object());
    glm::vec3 start = prop->transform().position();
    walk({0.0f, 0.0f, 1.0f}, 3.0, [&] { return glm::length(prop->transform().position() - start) > 0.05f; });
  }
};

TEST_F(BarrelHitTest, ABarrelCountsOnceButIsKnockedAwayOnEveryBumpThenFallsAndGoes) {
  barrelHit& barrel = prop("barrel", {0.0f, 0.0f, 3.0f});
  engine::ObjectHandle barrelObject(&barrel.object());
  frames(5);
  walkInto(barrel);
  EXPECT_EQ(GameConstants::hitCount, 1);
  EXPECT_TRUE(barrel.oneTimeCheck);
  EXPECT_TRUE(log.contains("hit1"));
  EXPECT_FALSE(body(barrel).useGravity);
  // The knock is (100, 0, 100) N·s in world axes: 2.5 m/s sideways on 40 kg, though the
  // dinosaur walked along z.
  EXPECT_NEAR(body(barrel).velocity().x, 2.5f, 0.3f);

  float before = body(barrel).velocity().x;
  barrel.bumpedBy(dinosaurBody());
  EXPECT_NEAR(body(barrel).velocity().x, before + 2.5f, 0.3f) << "knocked again";
  EXPECT_EQ(GameConstants::hitCount, 1) << "counted once";

  seconds(2.8);
  EXPECT_FALSE(barrel.barrelBoom->activeSelf());
  seconds(0.3);  // 3 s after the first bump it falls, heavy, blast on
  EXPECT_TRUE(body(barrel).useGravity);
  EXPECT_FLOAT_EQ(body(barrel).mass, 30.0f);
  EXPECT_TRUE(barrel.barrelBoom->activeSelf());
  EXPECT_EQ(plays("explosion"), 0u);
  seconds(4.0);
  EXPECT_FALSE(barrelObject->activeSelf()) << "gone 7 s after the first bump";
  EXPECT_EQ(plays("explosion"), 1u);
  EXPECT_EQ(GameConstants::hitCount, 1);
}

TEST_F(BarrelHitTest, CarsAndContainersAreWreckedOnTheThirdBumpCountedThreeSecondsApart) {
  for (const std::string tag : {"car", "container"}) {
    SCOPED_TRACE(tag);
    GameConstants::hitCount = 0;
    barrelHit& wreck = prop(tag, {0.0f, 0.0f, 3.0f}, 1200.0f);
    engine::ObjectHandle wreckObject(&wreck.object());
    frames(5);
    walkInto(wreck);  // the first bump, through physics
    EXPECT_EQ(wreck.totalCount, 1);
    EXPECT_TRUE(wreck.attackCheck);
    EXPECT_EQ(GameConstants::hitCount, 0);

    // Bumps within 3 s of the counted one are ignored; one after the lock counts.
    const struct {
      double after;
      int totalCount;
    } bumps[] = {{0.5, 1}, {2.0, 1}, {1.0, 2}, {2.9, 2}, {0.2, 3}};
    for (const auto& bump : bumps) {
      seconds(bump.after);
      wreck.bumpedBy(dinosaurBody());
      EXPECT_EQ(wreck.totalCount, bump.totalCount);
    }
    EXPECT_EQ(GameConstants::hitCount, 1) << "counted on the third";
    EXPECT_EQ(wreckObject->tag(), "Untagged");
    EXPECT_FALSE(body(wreck).useGravity);
    seconds(3.5);
    wreck.bumpedBy(dinosaurBody());
    EXPECT_EQ(wreck.totalCount, 3) << "an untagged wreck takes no more bumps";
    EXPECT_TRUE(wreck.carBoom->activeSelf());
    EXPECT_FALSE(wreck.barrelBoom->activeSelf());
    EXPECT_TRUE(body(wreck).useGravity);
    seconds(3.0);
    EXPECT_FALSE(wreckObject->activeSelf()) << "gone 6 s after the third bump";
    EXPECT_EQ(GameConstants::hitCount, 1);
    scene().removeNow(*wreckObject);
    dinosaurBody().transform().setPosition({0.0f, 0.0f, 0.0f});
  }
}

TEST_F(BarrelHitTest, EnvironmentPropsArePushedOnEveryBumpAndNeverCounted) {
  barrelHit& crate = prop("environment", {0.0f, 0.0f, 3.0f}, 20.0f);
  frames(5);
  walkInto(crate);
  EXPECT_GT(body(crate).velocity().x, 0.5f) << "the (20, 4, 20) push, sideways";
  float before = body(crate).velocity().x;
  crate.bumpedBy(dinosaurBody());
  EXPECT_NEAR(body(crate).velocity().x, before + 1.0f, 0.2f);
  seconds(8.0);
  EXPECT_EQ(GameConstants::hitCount, 0);
  EXPECT_TRUE(crate.object().activeSelf());
  EXPECT_FALSE(crate.barrelBoom->activeSelf());
}

TEST_F(BarrelHitTest, OnlyTheDinosaursBodyBumps) {
  barrelHit& barrel = prop("barrel", {0.0f, 0.0f, 3.0f});
  barrelHit& car = prop("car", {10.0f, 0.0f, 3.0f});
  auto& truck = object("Truck");
  truck.setTag("traffic");
  for (engine::SceneObject* other : {&truck, &attackVolume()}) {
    barrel.bumpedBy(*other);
    car.bumpedBy(*other);
  }
  EXPECT_FALSE(barrel.oneTimeCheck);
  EXPECT_TRUE(body(barrel).useGravity);
  EXPECT_EQ(car.totalCount, 0);
  EXPECT_EQ(GameConstants::hitCount, 0);
}

}  // namespace
}  // namespace world_tests
