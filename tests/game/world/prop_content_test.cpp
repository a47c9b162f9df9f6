// The props and hazards as the content files lay them out, in the real gameplay scene: each
// is built so that its rules can act, and the levels hold them where they were meant to be.

#include "tests/game/fixtures/content_gameplay_test.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_files.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_joint.h"
#include "game/state/game_constants.h"
#include "game/world/barrel_hit.h"
#include "game/world/chain_break.h"
#include "game/world/obstacles.h"
#include "game/world/players_health.h"

#include <gtest/gtest.h>

#include <map>

namespace world_tests {
namespace {

class PropContentTest : public testing_support::ContentGamePlayTest {
 protected:
  // A missing box counts as not solid, the same as a box that is a trigger.
  bool solid(const engine::SceneObject& o) {
    auto* box = o.getComponent<engine::BoxCollider>();
    return box != nullptr && !box->isTrigger;
  }
};

TEST_F(PropContentTest, EveryPropCanBeKnockedAboutAndGoesWithABangThatIsNotSilencedWithIt) {
  for (auto [mode, level] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 9}}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << level);
    start(mode, level);
    // Asking the map for a tag that was never tallied gives 0, so a missing kind fails its
    // expectation below instead of faulting.
    std::map<std::string, int> tags;
    for (game::barrelHit* prop : live<game::barrelHit>()) {
      engine::SceneObject& o = prop->object();
      SCOPED_TRACE(o.path());
      tags[o.tag()] += 1;
      auto* body = o.getComponent<engine::PhysicsBody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->isKinematic);
      EXPECT_TRUE(body->useGravity);
      EXPECT_TRUE(solid(o));
      // Props tagged environment need the body and solid box checked above, but are not asked for
      // effects or a sound.
      if (o.compareTag("environment")) continue;
      ASSERT_TRUE(prop->barrelBoom && prop->carBoom && prop->explode);
      EXPECT_FALSE(prop->barrelBoom->activeSelf());
      EXPECT_FALSE(prop->carBoom->activeSelf());
      // The sound's object must be neither the prop nor anything beneath it, because switching the
      // prop off would switch those off too.
      EXPECT_FALSE(prop->explode->object().isDescendantOf(o) || &prop->explode->object() == &o);
    }
    EXPECT_GT(tags["environment"], 0);
    // The mode 2 run is asked for environment props alone; in mode 1 a car or a container will do
    // for the last count.
    if (mode == 1) {
      EXPECT_GT(tags["barrel"], 0);
      EXPECT_GT(tags["car"] + tags["container"], 0);
    }
    EXPECT_EQ(errors(), 0u) << log.joined();
  }
}

TEST_F(PropContentTest, LevelNineHoldsItsObstaclesBurningOilChainsAndMainGate) {
  start(1, 9);
  std::map<std::string, int> obstacles;
  for (game::Obstacles* o : live<game::Obstacles>()) {
    obstacles[o->object().tag()] += 1;
    auto* box = o->object().getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger) << o->object().path();
    EXPECT_TRUE(o->objectMaterial && o->materialToRender) << o->object().path();
  }
  // Plain obstacles have a lower bound, so more can be laid out freely, while the End marker must
  // be exactly one.
  EXPECT_GE(obstacles["obstacle"], 6);
  EXPECT_EQ(obstacles["End"], 1);
  int burning = 0;
  for (game::PlayersHealth* fire : live<game::PlayersHealth>()) burning += fire->object().compareTag("Action");
  EXPECT_GE(burning, 3);
  auto chains = live<game::ChainBreak>();
  EXPECT_EQ(chains.size(), 2u);
  for (game::ChainBreak* chain : chains) {
    auto* joint = chain->object().getComponent<engine::PhysicsJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_GT(joint->breakForce, 0.0f);
  }
  // The joints need simulated time under load before their unbroken state means anything. The loop
  // above has already asserted that each chain has a joint, so the last loop dereferences it
  // directly.
  seconds(3.0);
  EXPECT_FALSE(GameConstants::isLevelFail) << "the chains hold their own weight";
  for (game::ChainBreak* chain : chains) EXPECT_FALSE(chain->object().getComponent<engine::PhysicsJoint>()->isBroken());
}

}  // namespace
}  // namespace world_tests
