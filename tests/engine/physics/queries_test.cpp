/*
 * Casts rays and spheres and gathers overlaps, then checks what they meet and at what distance.
 * Much of it is about freshness: a wall is moved, resized, re-parented, switched off or removed,
 * and the following query has to see it, whether or not a fixed step has run in between. Most
 * cases share one layout, a ray from the origin along +X towards a wall whose near face is at 4.5.
 */
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

#include <functional>

namespace physics_testing {

/// A script that, in its next frame, writes whatever `change` says into the wall's fields.
class WallChanger : public engine::Component {
 public:
  // Set by the test once the scene has settled, and emptied when it runs.
  std::function<void(engine::BoxCollider&)> change;
  // Not owned. It must point to a live collider before `change` is set.
  engine::BoxCollider* wall = nullptr;
  void onFrame() override {
    // Emptied before the call, so each change runs in one frame only.
    if (change) std::exchange(change, nullptr)(*wall);
  }
};
RAMPAGE_COMPONENT(WallChanger) {}

namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, ARayStopsAtTheFirstColliderItsFilterLetsThrough) {
  auto& wall = box("Wall", {5, 0, 0}, {1, 4, 4});
  wall.layer = 5;
  auto& mist = triggerBox("Mist", {2, 0, 0}, {1, 4, 4});
  auto& target = bodyBox("Target", {10, 0, 0}, /*kinematic=*/true);
  // The hull reaches from 9 to 11 and encloses the target's own 1 m box, which starts at 9.5, so a
  // ray that gets this far meets the hull first.
  auto& hull = box("Hull", {10, 0, 0}, {2, 2, 2}, &target.object());  // a child: hits name the body
  engine::QueryFilter withTriggers;
  withTriggers.includeTriggers = true;
  engine::QueryFilter pastTheWall;
  // All layers except the wall's own, 5.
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
    // The direction has length 2 on purpose: distances must come back in metres, not in multiples
    // of the direction.
    auto hit = world().rayCast({0, 0, 0}, {2, 0, 0}, 20.0f, c.filter);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, c.collider);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->point, glm::vec3(c.distance, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(-1, 0, 0)), 0.0f, 1e-3f);
    // A collider under a body is reported with the body's object, a static one with its own.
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
  // Each distance is the wall's new centre less half its 1 m thickness. Moving the holder from -2
  // to 3 carries the wall from 5 to 10, hence 9.5. Going to the root without keeping the world
  // position turns its local x of 7 into its world x, hence 6.5.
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
         // Small and 20 m up, so the carrier's own box stays out of the ray's way.
         auto& carrier = bodyBox("Carrier", {0, 20, 0}, /*kinematic=*/true, glm::vec3(0.1f));
         // Here the world position is kept, so the wall is still at x = 5 until the carrier moves
         // by 2.
         wall.object().setParent(&carrier.object(), true);
         // This frame lets the world take the wall in as part of the body before the body moves.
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
    // Removed separately from the holder, because some cases have moved the wall out from under
    // it.
    scene().removeNow(wall.object());
    scene().removeNow(holder);
    frames(1);
  }
}

TEST_F(QueriesTest, AQueryBetweenStepsSeesWhatChangedSinceTheQueryBeforeIt) {
  struct Case {
    const char* change;
    bool carried;  // the wall hangs under a kinematic body rather than a plain object
    std::function<void(engine::BoxCollider& wall, engine::SceneObject& holder)> apply;
    const char* met;  // the object the second ray meets
    float distance;
  };
  // Both moves leave the wall's centre at x = 7: this one directly, the next by shifting its
  // holder from -2 to 0.
  auto moveWall = [](engine::BoxCollider& wall, engine::SceneObject&) {
    wall.object().transform().setPosition({7, 0, 0});
  };
  auto moveHolder = [](engine::BoxCollider&, engine::SceneObject& holder) {
    holder.transform().setPosition({0, 0, 0});
  };
  // Where the wall hangs under a body, the hit names that body's object, "Holder". Where the wall
  // is gone or off, the ray goes on to the backstop, whose near face is at 14.5.
  const Case cases[] = {
      {"the wall moves", false, moveWall, "Wall", 6.5f},
      {"the wall's holder moves", false, moveHolder, "Wall", 6.5f},
      {"the wall moves on its body", true, moveWall, "Holder", 6.5f},
      {"the wall's body moves", true, moveHolder, "Holder", 6.5f},
      {"the wall is switched off", false, [](auto& wall, auto&) { wall.setEnabled(false); }, "Backstop", 14.5f},
      {"the wall's object is switched off", true, [](auto& wall, auto&) { wall.object().setActive(false); }, "Backstop",
       14.5f},
      {"the wall is removed", false, [this](auto& wall, auto&) { scene().removeNow(wall.object()); }, "Backstop",
       14.5f},
      {"a new wall stands in front", true,
       [this](auto&, auto&) {
         box("Front", {3, 0, 0}, {1, 4, 4});
       },
       "Front", 2.5f},
  };
  // Stays for all cases, so a ray that no longer meets the wall still has something to hit.
  box("Backstop", {15, 0, 0}, {1, 4, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto& holder = scene().createObject("Holder");
    holder.transform().setPosition({-2, 0, 0});
    // Kinematic, so that it does not fall during the frames before the first ray.
    if (c.carried) holder.addComponent<engine::PhysicsBody>().isKinematic = true;
    auto& wall = box("Wall", {5, 0, 0}, {1, 4, 4}, &holder);
    frames(2);
    const long steps = world().stepsTaken();
    auto before = world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f);  // the frame's first query catches up
    ASSERT_TRUE(before.has_value());
    EXPECT_NEAR(before->distance, 4.5f, 1e-3f);
    c.apply(wall, holder);
    // No frame runs between the change and this ray, so the query itself has to pick the change
    // up.
    auto after = world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->object->name(), c.met);
    EXPECT_NEAR(after->distance, c.distance, 1e-3f);
    EXPECT_EQ(world().stepsTaken(), steps);  // all of it between steps
    // "Front" exists in one case only, hence the lookup by name.
    for (const char* name : {"Front", "Holder"}) {
      if (auto* o = scene().find(name)) scene().removeNow(*o);
    }
    frames(1);
  }
}

TEST_F(QueriesTest, AFieldAScriptChangesIsSeenByTheNextFramesQueriesWithoutAStep) {
  struct Case {
    const char* field;
    std::function<void(engine::BoxCollider&)> change;
    const char* met;
    float distance;
  };
  // The centre moves by 2, from 4.5 to 6.5. A size of 3 puts the near face at 5 - 1.5 = 3.5. A
  // trigger lets the ray through to the backstop.
  const Case cases[] = {
      {"centre",
       [](auto& wall) {
         wall.center = {2, 0, 0};
       },
       "Wall", 6.5f},
      {"size",
       [](auto& wall) {
         wall.size = {3, 4, 4};
       },
       "Wall", 3.5f},
      {"trigger", [](auto& wall) { wall.isTrigger = true; }, "Backstop", 14.5f},
  };
  box("Backstop", {15, 0, 0}, {1, 4, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto& wall = box("Wall", {5, 0, 0}, {1, 4, 4});
    auto& script = wall.object().addComponent<WallChanger>();
    script.wall = &wall;
    frames(2);
    ASSERT_NEAR(world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f)->distance, 4.5f, 1e-3f);
    const long steps = world().stepsTaken();
    // Set after the settling frames, since the script would otherwise run it in the first of them.
    script.change = c.change;
    runtime().step(0.0f);  // a frame with no fixed step: the script writes the field
    auto hit = world().rayCast({0, 0, 0}, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.met);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    // Shows that the query saw the new value without the help of a fixed step.
    EXPECT_EQ(world().stepsTaken(), steps);
    scene().removeNow(wall.object());
    frames(1);
  }
}

TEST_F(QueriesTest, ASphereCastMeetsWhatARayWouldMiss) {
  // The post's underside is at 0.7, above a ray along y = 0 but within reach of a sphere of radius
  // 1.
  auto& post = box("Post", {5, 0.8f, 0}, {0.2f, 0.2f, 0.2f});
  EXPECT_FALSE(world().rayCast({0, 0, 0}, {1, 0, 0}, 10.0f).has_value());
  auto hit = world().sphereCast({0, 0, 0}, 1.0f, {1, 0, 0}, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &post);
  // The distance is how far the sphere's centre travels. It touches the post's lower near edge at
  // about 4.9 - 0.71 = 4.19.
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
  // No frame has run since the bodies were made, so they have not fallen and the query has to find
  // brand-new colliders.
  auto found = world().overlapSphere({0, 0, 0}, 2.2f);
  std::vector<engine::Collider*> expected{a.object().getComponent<engine::Collider>(),
                                          b.object().getComponent<engine::Collider>(), &sphere};
  // Compares the order too: results come in the order the objects were created.
  EXPECT_EQ(found, expected);
  EXPECT_EQ(world().overlapSphere({0, 0, 0}, 1.4f).size(), 1u);  // only A's face is within 1.4 m
}

}  // namespace
}  // namespace physics_testing
