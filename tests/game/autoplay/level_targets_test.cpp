#include "tests/support/test_game.h"

#include "app/autoplay/level_targets.h"
#include "engine/physics/box_collider.h"
#include "game/world/camera_shake.h"

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace autoplay_tests
