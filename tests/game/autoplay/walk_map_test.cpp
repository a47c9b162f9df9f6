#include "tests/support/test_game.h"

#include "app/autoplay/walk_map.h"
#include "engine/physics/box_collider.h"

#include <gtest/gtest.h>

namespace autoplay_tests {
namespace {

class WalkMapTest : public testing_support::TestGame {
 protected:
  engine::SceneObject& box(const std::string& name, glm::vec3 centre, glm::vec3 size, bool trigger = false) {
    auto& o = object(name);
    o.transform().setPosition(centre);
    auto& c = o.addComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
  }
};

// A quay 2 m up with a pier reaching over a lake pit, a water zone in the pit, and a wall.
TEST_F(WalkMapTest, TheMapHasFootingOnGroundAndPierAndNoneOverWaterOrByWalls) {
  box("Quay", {0, 1, 0}, {40, 2, 40});
  box("Pier", {26, 1.5f, 0}, {12, 1, 6});
  box("Wall", {-10, 4, 0}, {2, 4, 20});
  box("Water", {40, 0.8f, 0}, {40, 1.6f, 40}, true).setTag("Water");
  auto& dino = object("Dinosaur");
  frames(1);
  autoplay::WalkMap map(scene(), dino, {0, 2, 0}, 60.0f, 1.0f);
  EXPECT_TRUE(map.walkable({5, 2, 5}));
  EXPECT_TRUE(map.walkable({28, 2, 0})) << "on the pier over the water";
  EXPECT_FALSE(map.walkable({28, 2, 3})) << "at the pier's edge";
  EXPECT_FALSE(map.walkable({35, 2, 10})) << "over the lake";
  EXPECT_FALSE(map.walkable({-10, 2, 0}));
  EXPECT_FALSE(map.walkable({-8.2f, 2, 0})) << "brushing the wall";
  auto path = map.path({-15, 2, 0}, {30, 2, 0});
  ASSERT_TRUE(path.has_value());
  glm::vec3 from(-15, 2, 0);
  for (glm::vec3 corner : *path) {
    EXPECT_TRUE(map.clearLine(from, corner));
    from = corner;
  }
  EXPECT_FALSE(map.path({0, 2, 0}, {35, 2, 10}).has_value()) << "no way into the lake";
}

}  // namespace
}  // namespace autoplay_tests
