#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

#include <functional>

namespace physics_testing {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, ARayStopsAtTheFirstColliderItsFilterLetsThrough) {
  auto& wall = box("Wall", {5, 0, 0}, {1, 4, 4});
  wall.layer = 5;
  auto& mist = triggerBox("Mist", {2, 0, 0}, {1, 4, 4});
  auto& target = bodyBox("Target", {10, 0, 0}, /*kinematic=*/true);
  auto& hull = box("Hull", {10, 0, 0}, {2, 2, 2}, &target.object());  // a child: hits name the body
  engine::QueryFilter withTriggers;
  withTriggers.includeTriggers = true;
  engine::QueryFilter pastTheWall;
  pastTheWall.layers = engine::kAllLayers & ~engine::layerBit(5);
  engine::QueryFilter ignoringTheWall;
  ignoringTheWall.ignore = &wall.object();

  struct Case {
    const char* what;
    engine::QueryFilter filter;
    engine::Collider* collider;
    float distance;
  };
  const Case cases[] = {
      {"walls block rays, triggers do not", {}, &wall, 4.5f},
      {"triggers when asked", withTriggers, &mist, 1.5f},
      {"a layer left out of the mask", pastTheWall, &hull, 9.0f},
      {"an ignored object", ignoringTheWall, &hull, 9.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = world().rayCast({0, 0, 0}, {2, 0, 0}, 20.0f, c.filter);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, c.collider);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->point, glm::vec3(c.distance, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(-1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(hit->object, c.collider == &hull ? &target.object() : &c.collider->object());
  }
  EXPECT_FALSE(world().rayCast({0, 0, 0}, {1, 0, 0}, 4.0f).has_value());   // too short
  EXPECT_FALSE(world().rayCast({0, 0, 0}, {0, 0, 0}, 20.0f).has_value());  // no direction
  (void)mist;
}

TEST_F(QueriesTest, RaysOfTheNextFrameMeetAColliderWhereverItsObjectOrAnAncestorTookIt) {
  struct Case {
    const char* change;
    std::function<void(engine::BoxCollider& wall, engine::SceneObject& holder)> apply;
    float distance;
  };
  const Case cases[] = {
      {"the holder moves",
       [](auto&, auto& holder) {
         holder.transform().setPosition({3, 0, 0});
       },
       9.5f},
      {"the wall's centre moves",
       [](auto& wall, auto&) {
         wall.center = {2, 0, 0};
       },
       6.5f},
      {"the wall goes to the root", [](auto& wall, auto&) { wall.object().setParent(nullptr, false); }, 6.5f},
      {"the wall joins a body, which then moves",
       [this](auto& wall, auto&) {
         auto& carrier = bodyBox("Carrier", {0, 20, 0}, /*kinematic=*/true, glm::vec3(0.1f));
         wall.object().setParent(&carrier.object(), true);
         frames(1);
         carrier.object().transform().setPosition({2, 20, 0});
       },
       6.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto& holder = scene().createObject("Holder");
    holder.transform().setPosition({-2, 0, 0});
    auto& wall = box("Wall", {5, 0, 0}, {1, 4, 4}, &holder);
    frames(2);
    auto before = world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(before.has_value());
    EXPECT_NEAR(before->distance, 4.5f, 1e-3f);
    c.apply(wall, holder);
    frames(1);
    auto after = world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->collider, &wall);
    EXPECT_NEAR(after->distance, c.distance, 1e-3f);
    scene().removeNow(wall.object());
    scene().removeNow(holder);
    frames(1);
  }
}

TEST_F(QueriesTest, ASphereCastMeetsWhatARayWouldMiss) {
  auto& post = box("Post", {5, 0.8f, 0}, {0.2f, 0.2f, 0.2f});
  EXPECT_FALSE(world().rayCast({0, 0, 0}, {1, 0, 0}, 10.0f).has_value());
  auto hit = world().sphereCast({0, 0, 0}, 1.0f, {1, 0, 0}, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &post);
  EXPECT_GT(hit->distance, 3.5f);
  EXPECT_LT(hit->distance, 5.0f);
}

TEST_F(QueriesTest, ASphereOverlapFindsEveryBodyTouchingIt) {
  auto& a = bodyBox("A", {1.5f, 0, 0});
  auto& b = bodyBox("B", {0, 0, -2.5f});  // its near face is 2 m away
  auto& ball = object("C");
  ball.transform().setPosition({0, 2.0f, 0});
  ball.addComponent<engine::PhysicsBody>();
  auto& sphere = ball.addComponent<engine::SphereCollider>();
  bodyBox("Far", {10, 0, 0});
  triggerBox("Zone", {0, 0, 0});  // triggers only when asked
  auto found = world().overlapSphere({0, 0, 0}, 2.2f);
  std::vector<engine::Collider*> expected{a.object().getComponent<engine::Collider>(),
                                          b.object().getComponent<engine::Collider>(), &sphere};
  EXPECT_EQ(found, expected);
  EXPECT_EQ(world().overlapSphere({0, 0, 0}, 1.4f).size(), 1u);  // only A's face is within 1.4 m
}

}  // namespace
}  // namespace physics_testing
