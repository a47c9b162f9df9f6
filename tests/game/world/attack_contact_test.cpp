// The attack reaching targets through the physics world: the attack volume is a trigger on
// the dinosaur's animated model, switched on for 0.4 s, and what it overlaps is destroyed.

#include "tests/game/world/world_fixture.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "game/npc/traffic.h"
#include "game/state/game_constants.h"
#include "game/world/camera_shake.h"
#include "game/world/destination_point.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

// Builds the attack from real colliders, so that contacts come from the physics step and not from
// direct calls. The volume is off until swing() turns it on.
class AttackContactTest : public WorldTest {
 protected:
  AttackContactTest() {
    // A kinematic body is not moved by gravity or contacts, so the dinosaur stays where a test
    // puts it.
    dinosaurBody().addComponent<engine::PhysicsBody>().isKinematic = true;
    attackVolume().setActive(false);
    auto& reach = attackVolume().addComponent<engine::BoxCollider>();
    reach.isTrigger = true;
    // Six units across means a reach of 3 to each side of the centre.
    reach.size = {6.0f, 2.0f, 6.0f};
    dinosaurBody().transform().setPosition({0.0f, 1.0f, 0.0f});
  }
  // The object is built inactive, so its tag, place and collider are set before it wakes. Pass
  // active = false to add components and references too, then activate it yourself.
  engine::SceneObject& solid(const std::string& name, const std::string& tag, glm::vec3 at, bool active = true) {
    auto& o = object(name, nullptr, false);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().size = {1.5f, 1.5f, 1.5f};
    if (active) o.setActive(true);
    return o;
  }
  void swing() {
    attackVolume().setActive(true);
    seconds(0.4);
    attackVolume().setActive(false);
    // One more frame lets the switch-off take effect before the test goes on.
    frames(1);
  }
};

TEST_F(AttackContactTest, OneSwingDestroysWhatItReachesAndNothingBeyond) {
  playing(1, 5);
  auto& building = solid("Building", "building", {2.0f, 1.0f, 0.0f}, false);
  auto& shake = building.addComponent<game::CameraShake>();
  // The flag must match the level being played, 5 here, or the building would fall without being
  // counted.
  shake.level5Check = true;
  shake.gpm.reset(&gpm());
  shake.Particles.reset(&object("Dust", &building, false));
  shake.demolishSound.reset(&object("Crash", &building).addComponent<engine::AudioSource>());
  building.setActive(true);

  auto carAt = [&](const std::string& name, glm::vec3 at) -> game::DestinationPoint& {
    auto& car = solid(name, "traffic", at, false);
    car.addComponent<engine::PhysicsBody>().isKinematic = true;
    // Keeps the car from driving off along a path, so the distances below hold.
    car.addComponent<engine::PathFollower>().startOnStart = false;
    car.addComponent<game::Traffic>();
    auto& point = car.addComponent<game::DestinationPoint>();
    point.cars = true;
    point.gpm.reset(&gpm());
    point.explosion.reset(&object("Fire", &car, false));
    car.setActive(true);
    return point;
  };
  // The cars are 1.5 wide. The near one spans x -2.75 to -1.25, inside the reach of 3, while the
  // far one begins beyond -11 and is out of reach.
  game::DestinationPoint& near = carAt("NearCar", {-2.0f, 0.75f, 1.0f});
  game::DestinationPoint& far = carAt("FarCar", {-12.0f, 0.75f, 1.0f});

  frames(2);
  EXPECT_FALSE(shake.isSinking) << "nothing before the swing";
  swing();
  EXPECT_TRUE(shake.isSinking);
  EXPECT_EQ(GameConstants::enemyBuilding, 1);
  EXPECT_TRUE(near.oneTimeCheck);
  EXPECT_FALSE(far.oneTimeCheck);
  EXPECT_EQ(GameConstants::enemyTraffic, 1);
  EXPECT_EQ(hudText(&GamePlayManager::carScore), "1 / 1");
}

TEST_F(AttackContactTest, TheBodyInTheWaterFailsTheLevelAndTheAttackOverItDoesNot) {
  playing(1, 4);
  auto& lake = object("Lake", nullptr, false);
  lake.setTag("Water");
  // The water covers x from 2 to 8, so a swing from the origin overlaps it between 2 and 3 while
  // the dinosaur's body stays clear.
  lake.transform().setPosition({5.0f, 0.0f, 0.0f});
  auto& surface = lake.addComponent<engine::BoxCollider>();
  surface.isTrigger = true;
  surface.size = {6.0f, 2.0f, 20.0f};
  lake.addComponent<game::DestinationPoint>().gpm.reset(&gpm());
  lake.setActive(true);
  // This is a reference into the collider, so the assignment below resizes the body itself. At 1
  // unit wide it ends at x 0.5, well short of the water.
  auto& body = animatedModel().getComponent<engine::BoxCollider>()->size;
  body = {1.0f, 2.0f, 1.0f};

  frames(2);
  swing();  // reaches 3 units: over the shore and into the water
  EXPECT_FALSE(gpm().adCheck);
  // The body now spans x 2 to 3 and is in the water, with the attack volume off, so the failure
  // can come from the body alone.
  dinosaurBody().transform().setPosition({2.5f, 1.0f, 0.0f});
  frames(3);
  EXPECT_TRUE(gpm().adCheck);
  EXPECT_TRUE(gpm().levelFailPanel->activeSelf());
}

}  // namespace
}  // namespace world_tests
