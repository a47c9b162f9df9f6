#include "tests/support/test_game.h"

#include "engine/core/scene.h"
#include "engine/motion/constant_motion.h"
#include "engine/motion/motion_path.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "game/npc/straight_traffic.h"
#include "game/npc/straight_tram.h"
#include "game/npc/traffic.h"

#include <gtest/gtest.h>

namespace npc_tests {
namespace {

using game::Traffic;

class TrafficTest : public testing_support::TestGame {
 protected:
  /// A car driving along +Z from `z` at 4 units per second: its body 4 long, its halt zone
  /// the 3 units ahead of it, a turning wheel below it.
  Traffic& car(const std::string& name, float z) {
    auto& road = object(name + "Road");
    auto& start = object("start", &road);
    start.transform().setPosition({0, 0.75f, z});
    object("end", &road).transform().setPosition({0, 0.75f, z + 400.0f});
    auto& path = road.addComponent<engine::MotionPath>();

    auto& c = object(name, nullptr, false);
    c.setTag("traffic");
    c.transform().setPosition({0, 0.75f, z});
    c.addComponent<engine::PhysicsBody>().isKinematic = true;
    c.addComponent<engine::BoxCollider>().size = {2.0f, 1.5f, 4.0f};
    auto& zone = c.addComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    zone.center = {0.0f, 0.0f, 3.5f};
    zone.size = {2.0f, 1.5f, 3.0f};
    auto& follower = c.addComponent<engine::PathFollower>();
    follower.path.reset(&path);
    follower.speed = 4.0f;
    object("Wheel", &c).addComponent<engine::ConstantMotion>().degreesPerSecond = 360.0f;
    auto& traffic = c.addComponent<Traffic>();
    c.setActive(true);
    return traffic;
  }
  /// The dinosaur's body, standing at `z` on the road.
  engine::SceneObject& dinosaur(float z) {
    auto& d = object("Dinosaur");
    d.setTag("Player");
    d.transform().setPosition({0, 1.0f, z});
    d.addComponent<engine::PhysicsBody>().isKinematic = true;
    d.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 1.0f};
    return d;
  }
  static float z(const Traffic& t) { return t.object().transform().position().z; }
  static bool wheelTurns(const Traffic& t) {
    return t.object().child(0)->getComponent<engine::ConstantMotion>()->isEnabled();
  }
};

// The cars are made front to back and back to front: the physics tells both cars of a pair
// about it, in the order they were made, and the queue must not depend on that order.
TEST_F(TrafficTest, AQueueBehindACarHaltedByTheDinosaurDissolvesFromTheFront) {
  for (bool frontFirst : {true, false}) {
    SCOPED_TRACE(frontFirst ? "made front first" : "made back first");
    std::vector<Traffic*> queue(4);
    const float starts[] = {0.0f, -10.0f, -20.0f, -30.0f};
    for (int i = 0; i < 4; ++i) {
      int index = frontFirst ? i : 3 - i;
      queue[index] = &car("car" + std::to_string(index), starts[index]);
    }
    engine::SceneObject& dino = dinosaur(4.0f);
    seconds(4.0);
    for (Traffic* t : queue) EXPECT_TRUE(t->isStopped) << t->object().name();
    EXPECT_FALSE(wheelTurns(*queue[3]));

    dino.transform().setPosition({50.0f, 1.0f, 0.0f});  // the dinosaur walks off
    // Each drives on 5 s after the dinosaur left, or 3 s after the car ahead drove off.
    const double driveOn[] = {4.0 + 5.0, 9.0 + 3.0, 12.0 + 3.0, 15.0 + 3.0};
    double now = 4.0;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("car" + std::to_string(i));
      seconds(driveOn[i] - 0.3 - now);
      float before = z(*queue[i]);
      EXPECT_TRUE(queue[i]->isStopped);
      seconds(0.6);
      EXPECT_FALSE(queue[i]->isStopped);
      EXPECT_GT(z(*queue[i]), before);
      EXPECT_TRUE(wheelTurns(*queue[i]));
      if (i + 1 < 4) {
        EXPECT_TRUE(queue[i + 1]->isStopped);
      }
      now = driveOn[i] + 0.3;
    }
    for (Traffic* t : queue) scene().remove(t->object());
    scene().remove(dino);
    frames(1);
  }
}

// The car behind is made first, so it hears the contact first and has halted by the time
// the front car hears that the rear car's halt zone touched it: that is not the front car's
// obstacle, and it must not hold the front car once the dinosaur has gone.
TEST_F(TrafficTest, ACarRunningUpWhileTheFrontCarWaitsToDriveOnDoesNotHoldIt) {
  Traffic& rear = car("rear", -30.0f);
  Traffic& front = car("front", 0.0f);
  engine::SceneObject& dino = dinosaur(4.0f);
  seconds(3.0);
  dino.transform().setPosition({50.0f, 1.0f, 0.0f});
  seconds(4.0);  // the rear car has run up and halted behind the waiting front car
  EXPECT_TRUE(rear.isStopped);
  EXPECT_TRUE(front.isStopped);
  seconds(1.2);
  EXPECT_FALSE(front.isStopped) << "5 s after the dinosaur left";
  seconds(3.2);
  EXPECT_FALSE(rear.isStopped) << "3 s after the front car drove off";
}

// A wreck never drives off: the car queued behind it goes 3 s after the wreck has left its
// halt zone (here: is taken away), instead of standing there for good.
TEST_F(TrafficTest, ACarQueuedBehindAWreckDrivesOnOnceTheWreckIsGone) {
  Traffic& front = car("front", 0.0f);
  Traffic& rear = car("rear", -10.0f);
  dinosaur(4.0f);
  seconds(3.0);
  ASSERT_TRUE(rear.isStopped);
  engine::SceneObject& wreck = front.object();
  scene().remove(front);  // what the attack does to a vehicle's Traffic
  frames(1);
  seconds(1.0);
  scene().remove(wreck);
  seconds(2.8);
  EXPECT_TRUE(rear.isStopped);
  seconds(0.4);
  EXPECT_FALSE(rear.isStopped);
}

// The car in front drives off out of the rear car's halt zone and is halted again (here by
// the dinosaur, who has stepped into the road ahead of it) before the rear car's drive-on is
// due. The rear car must not stand there for good: it drives on, runs up behind the front
// car and halts there, and goes again once the front car has driven off for good.
TEST_F(TrafficTest, ACarWhoseFrontCarHaltsAgainAfterLeavingItsZoneDoesNotWaitForGood) {
  Traffic& front = car("front", 0.0f);
  Traffic& rear = car("rear", -10.0f);
  engine::SceneObject& dino = dinosaur(4.0f);
  seconds(3.0);
  ASSERT_TRUE(rear.isStopped);
  dino.transform().setPosition({50.0f, 1.0f, 0.0f});
  seconds(5.2);  // the front car drives off at 5 s
  ASSERT_FALSE(front.isStopped);
  dino.transform().setPosition({0.0f, 1.0f, z(front) + 6.0f});  // halts it again 1 s later
  seconds(1.0);
  ASSERT_TRUE(front.isStopped);
  const float rearHaltedAt = z(rear);

  seconds(2.5);  // the rear car's drive-on, 3 s after the front car left its zone
  EXPECT_GT(z(rear), rearHaltedAt) << "it drove on towards the halted front car";
  seconds(2.0);
  EXPECT_TRUE(rear.isStopped) << "queued behind the front car again";
  EXPECT_LT(z(rear) + 5.0f, z(front)) << "its zone reaches the front car, its body does not";

  dino.transform().setPosition({50.0f, 1.0f, 0.0f});
  seconds(5.3 + 3.3);
  EXPECT_FALSE(front.isStopped);
  EXPECT_FALSE(rear.isStopped) << "3 s after the front car drove off";
}

TEST_F(TrafficTest, TheDinosaurBackWithinFiveSecondsDoesNotHoldTheCar) {
  Traffic& t = car("car", 0.0f);
  engine::SceneObject& dino = dinosaur(100.0f);
  t.enteredBy(dino);
  t.leftBy(dino);
  seconds(2.0);
  t.enteredBy(dino);
  EXPECT_TRUE(t.isStopped);
  seconds(3.1);
  EXPECT_FALSE(t.isStopped) << "the pending drive-on looks only at what the obstacle is";
  t.enteredBy(dino);
  EXPECT_TRUE(t.isStopped) << "the next entry halts it again";
}

TEST_F(TrafficTest, OnlyAVehicleHaltsAndOnlyForTheDinosaurOrAHaltedVehicle) {
  Traffic& front = car("front", 0.0f);
  Traffic& rear = car("rear", -50.0f);
  engine::SceneObject& dino = dinosaur(100.0f);
  rear.enteredBy(front.object());
  EXPECT_FALSE(rear.isStopped) << "the car ahead is moving";

  auto& crate = object("Crate");
  crate.setTag("barrel");
  rear.enteredBy(crate);
  EXPECT_FALSE(rear.isStopped);

  front.object().setTag("car");  // no longer a road vehicle: nothing halts it
  front.enteredBy(dino);
  EXPECT_FALSE(front.isStopped);
  front.object().setTag("traffic");
  front.enteredBy(dino);
  rear.enteredBy(front.object());
  EXPECT_TRUE(rear.isStopped);
}

TEST_F(TrafficTest, StraightTrafficKeepsTheHeadingAndLevelsTheVehicle) {
  auto& vehicle = object("Vehicle");
  vehicle.addComponent<game::StraightTraffic>();
  auto& tram = object("Tram");
  tram.addComponent<game::StraightTram>();
  vehicle.transform().setLocalEulerDegrees({12.0f, 35.0f, -8.0f});
  tram.transform().setLocalEulerDegrees({12.0f, 35.0f, -8.0f});
  frames(1);
  glm::vec3 v = vehicle.transform().localEulerDegrees();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  EXPECT_NEAR(v.z, 0.0f, 1e-3f);
  EXPECT_NEAR(v.y, 35.0f, 1e-3f);
  glm::vec3 t = tram.transform().localEulerDegrees();
  EXPECT_NEAR(t.x, 0.0f, 1e-3f);
  EXPECT_NEAR(t.y, 90.0f, 1e-3f);
  EXPECT_NEAR(t.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace npc_tests
