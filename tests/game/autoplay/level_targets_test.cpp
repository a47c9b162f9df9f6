#include "tests/support/test_game.h"

#include "app/autoplay/level_targets.h"
#include "engine/physics/box_collider.h"
#include "game/world/camera_shake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace autoplay_tests {
namespace {

// The targets are looked for once and then kept: they must still follow buildings that are
// switched off and on, removed, or put up later.
class LevelTargetsTest : public testing_support::TestGame {
 protected:
  engine::SceneObject& building(const std::string& name) {
    auto& o = object(name);
    o.setTag("building");
    o.addComponent<engine::BoxCollider>().size = glm::vec3(4.0f);
    o.addComponent<game::CameraShake>();
    return o;
  }
  /// The body the list gives the object, if it lists it.
  std::optional<autoplay::OrientedBox> body(const engine::SceneObject& o) {
    autoplay::LevelTargets targets(scene());
    for (const autoplay::Target& t : targets.all()) {
      if (t.object == &o) return t.body;
    }
    return std::nullopt;
  }
  bool listed(const engine::SceneObject& o) {
    autoplay::LevelTargets targets(scene());
    return std::any_of(targets.all().begin(), targets.all().end(),
                       [&](const autoplay::Target& t) { return t.object == &o; });
  }
};

TEST_F(LevelTargetsTest, TheListFollowsBuildingsSwitchedOffRemovedAndPutUpLater) {
  auto& first = building("First");
  auto& second = building("Second");
  frames(1);
  EXPECT_TRUE(listed(first));
  EXPECT_TRUE(listed(second));

  first.setActive(false);
  EXPECT_FALSE(listed(first));
  first.setActive(true);
  EXPECT_TRUE(listed(first));

  first.getComponent<engine::BoxCollider>()->isTrigger = true;
  EXPECT_FALSE(listed(first)) << "no solid body to strike";
  first.getComponent<engine::BoxCollider>()->isTrigger = false;

  scene().remove(second);
  EXPECT_FALSE(listed(second));
  frames(1);  // freed
  EXPECT_TRUE(listed(first));

  auto& third = building("Third");
  EXPECT_TRUE(listed(third));
  scene().remove(*third.getComponent<game::CameraShake>());
  EXPECT_FALSE(listed(third)) << "no longer a building";
}

// After removals alone the list is the old one less what went, without a look over the scene:
// it must lose what went with a removed parent, follow a box removed on its own, and never
// read an object once it is freed.
TEST_F(LevelTargetsTest, RemovalsAloneLeaveTheListAsALookOverTheSceneWouldFindIt) {
  auto& block = object("Block");
  auto& inBlock = building("InBlock");
  inBlock.setParent(&block, false);
  auto& twoBoxes = building("TwoBoxes");
  auto& spare = twoBoxes.addComponent<engine::BoxCollider>();
  spare.size = glm::vec3(1.0f, 9.0f, 1.0f);
  auto& lone = building("Lone");
  frames(1);
  ASSERT_TRUE(listed(inBlock) && listed(twoBoxes) && listed(lone));

  scene().remove(block);
  EXPECT_FALSE(listed(inBlock)) << "gone with its parent";
  scene().remove(*twoBoxes.getComponent<engine::BoxCollider>());
  frames(1);  // both freed
  EXPECT_FALSE(listed(inBlock));
  std::optional<autoplay::OrientedBox> left = body(twoBoxes);
  ASSERT_TRUE(left) << "still a building, by its other box";
  EXPECT_EQ(left->halfSize, autoplay::worldBox(spare).halfSize);

  scene().remove(spare);
  frames(1);
  EXPECT_FALSE(listed(twoBoxes)) << "no box left";
  EXPECT_TRUE(listed(lone));
  scene().remove(lone);
  frames(1);
  EXPECT_FALSE(listed(lone));
}

// A body is worked out again only when its object moved or its box changed: every such change
// must show in the next list, exactly as a fresh reading of the box gives it.
TEST_F(LevelTargetsTest, BodiesFollowEveryMoveOfTheirObjectAndEveryChangeOfTheirBox) {
  auto& block = object("Block");
  auto& tower = building("Tower");
  tower.setParent(&block, false);
  auto* box = tower.getComponent<engine::BoxCollider>();
  auto& spare = tower.addComponent<engine::BoxCollider>();
  spare.size = glm::vec3(1.0f, 9.0f, 1.0f);
  frames(1);
  struct Case {
    const char* change;
    std::function<void()> apply;
    const engine::BoxCollider* struck;
  };
  const Case cases[] = {
      {"nothing", [] {}, box},
      {"the building moves",
       [&] {
         tower.transform().setLocalPosition({3, 0, 1});
       },
       box},
      {"its block turns",
       [&] {
         block.transform().setLocalEulerDegrees({0, 40, 0});
       },
       box},
      {"its block grows",
       [&] {
         block.transform().setLocalScale({2, 1, 2});
       },
       box},
      {"the box moves off centre",
       [&] {
         box->center = {0, 1, 0};
       },
       box},
      {"the box grows",
       [&] {
         box->size = {5, 6, 7};
       },
       box},
      {"the box is switched off", [&] { box->setEnabled(false); }, &spare},
      {"the spare box grows",
       [&] {
         spare.size = {2, 9, 2};
       },
       &spare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ASSERT_TRUE(body(tower));  // read before the change
    c.apply();
    std::optional<autoplay::OrientedBox> now = body(tower);
    ASSERT_TRUE(now);
    autoplay::OrientedBox fresh = autoplay::worldBox(*c.struck);
    EXPECT_EQ(now->center, fresh.center);
    EXPECT_EQ(now->rotation, fresh.rotation);
    EXPECT_EQ(now->halfSize, fresh.halfSize);
  }
}

}  // namespace
}  // namespace autoplay_tests
