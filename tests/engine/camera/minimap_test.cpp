/*
 * Checks that the minimap camera stays put without a target, and otherwise hangs at a set height
 * above it, looking straight down.
 */
#include "engine/camera/minimap.h"

#include "tests/support/test_game.h"

namespace {

using MinimapTest = testing_support::TestGame;

TEST_F(MinimapTest, HangsAboveItsTargetLookingDownWithNorthOrTheHeadingUp) {
  auto& dinosaur = object("Dinosaur");
  dinosaur.transform().setEulerDegrees({0, 90, 0});  // heading east (+X)
  auto& map = object("MiniMap").addComponent<engine::Minimap>();
  map.height = 30.0f;
  map.object().transform().setPosition({7, 7, 7});
  frames(2);
  EXPECT_EQ(map.object().transform().position(), glm::vec3(7, 7, 7));  // no target yet

  map.setTarget(&dinosaur);
  struct Case {
    bool turnWithTarget;
    glm::vec3 mapTop;
  };
  for (const Case& c : {Case{false, {0, 0, 1}}, Case{true, {1, 0, 0}}}) {
    SCOPED_TRACE(c.turnWithTarget ? "heading up" : "north up");
    map.turnWithTarget = c.turnWithTarget;
    // Moving the target before a single frame shows that the map follows without lag.
    dinosaur.transform().translate({5, 1, -2});
    frames(1);
    const engine::Transform& eye = map.object().transform();
    EXPECT_NEAR(glm::distance(eye.position(), dinosaur.transform().position() + glm::vec3(0, 30, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(eye.forward(), glm::vec3(0, -1, 0)), 0.0f, 1e-5f);
    // Both cases look straight down, so the up vector alone tells them apart: north is +Z, and the
    // dinosaur's 90 degree heading is +X.
    EXPECT_NEAR(glm::distance(eye.up(), c.mapTop), 0.0f, 1e-5f);
  }
}

}  // namespace
