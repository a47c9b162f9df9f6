#include "tests/support/test_game.h"

#include "app/autoplay/walk_map.h"
#include "engine/physics/box_collider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// The plain chamfer distance, a cell at a time, that the map's cheaper walk must match to the bit.
std::vector<float> plainChamfer(const std::vector<bool>& blocked, int size) {
  std::vector<float> d(blocked.size(), std::numeric_limits<float>::max() / 4);
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (blocked[i]) d[i] = 0.0f;
  }
  const float diagonal = std::sqrt(2.0f);
  auto relax = [&](int x, int z, int dx, int dz, float step) {
    int nx = x + dx, nz = z + dz;
    bool inside = nx >= 0 && nz >= 0 && nx < size && nz < size;
    d[z * size + x] = std::min(d[z * size + x], inside ? d[nz * size + nx] + step : 0.5f);
  };
  for (int z = 0; z < size; ++z) {
    for (int x = 0; x < size; ++x) {
      relax(x, z, -1, 0, 1.0f), relax(x, z, 0, -1, 1.0f), relax(x, z, -1, -1, diagonal), relax(x, z, 1, -1, diagonal);
    }
  }
  for (int z = size - 1; z >= 0; --z) {
    for (int x = size - 1; x >= 0; --x) {
      relax(x, z, 1, 0, 1.0f), relax(x, z, 0, 1, 1.0f), relax(x, z, 1, 1, diagonal), relax(x, z, -1, 1, diagonal);
    }
  }
  return d;
}

// Ground that reaches the map's edge on one side and stops short of it on the others, with
// walls, a hole and water in it: every cell's clearance is the plain chamfer's.
TEST_F(WalkMapTest, ClearanceIsThePlainChamferDistanceOfEveryCell) {
  box("Ground", {-6, 1, 3}, {40, 2, 30});
  box("Island", {14, 1, -14}, {5, 2, 3});
  box("Wall", {-3, 4, 0}, {1, 4, 9});
  box("Post", {6.3f, 4, 8.7f}, {1.4f, 4, 1.4f});
  box("Pond", {-15, 1.2f, 10}, {6, 1.6f, 4}, true).setTag("Water");
  auto& dino = object("Dinosaur");
  frames(1);
  const float halfExtent = 20.0f;
  const int size = static_cast<int>(2 * halfExtent);
  autoplay::WalkMap map(scene(), dino, {0, 2, 0}, halfExtent, 1.0f);
  auto centre = [&](int x, int z) { return glm::vec3(x + 0.5f - halfExtent, 2, z + 0.5f - halfExtent); };
  std::vector<bool> blocked(static_cast<std::size_t>(size * size));
  int open = 0;
  for (int z = 0; z < size; ++z) {
    for (int x = 0; x < size; ++x) {
      blocked[z * size + x] = map.clearanceAt(centre(x, z)) == 0.0f;  // open cells are half a cell away at least
      open += blocked[z * size + x] ? 0 : 1;
    }
  }
  ASSERT_GT(open, size * size / 3);
  ASSERT_LT(open, size * size);
  std::vector<float> expected = plainChamfer(blocked, size);
  for (int z = 0; z < size; ++z) {
    for (int x = 0; x < size; ++x) {
      ASSERT_EQ(map.clearanceAt(centre(x, z)), expected[z * size + x]) << "cell " << x << ", " << z;
    }
  }
}

}  // namespace
}  // namespace autoplay_tests
