// The levels as the content files lay them out, loaded in the real gameplay scene: every
// level sets up without a fault, and holds what its objective needs and no more of the kinds
// its rule counts exactly.

#include "tests/game/fixtures/content_gameplay_test.h"

#include "engine/camera/minimap_mark.h"
#include "engine/core/scene.h"
#include "engine/core/scene_files.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_setups.h"
#include "game/state/game_constants.h"
#include "game/world/camera_shake.h"
#include "game/world/destination_point.h"
#include "game/world/moving_target_kinds.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

class LevelContentTest : public testing_support::ContentGamePlayTest {
 protected:
  int flaggedBuildings(int level) {
    int count = 0;
    for (auto* b : live<game::CameraShake>()) {
      const bool flags[] = {b->level1Check, b->level2Check, b->level3Check, b->level4Check,
                            b->level5Check, b->level6Check, b->level7Check};
      count += flags[level - 1];
    }
    return count;
  }
  int vehicles(game::VehicleKind kind) {
    int count = 0;
    for (auto* v : live<game::DestinationPoint>()) {
      count += v->object().compareTag("traffic") && v->vehicleKind() && v->vehicleKind()->kind == kind;
    }
    return count;
  }
  /// Vehicles of `kind` with a dot of their own on the minimap.
  int markedVehicles(game::VehicleKind kind) {
    int count = 0;
    for (auto* mark : live<engine::MinimapMark>()) {
      const engine::SceneObject* vehicle = mark->object().parent();
      const auto* point = vehicle != nullptr ? vehicle->getComponent<game::DestinationPoint>() : nullptr;
      count += point != nullptr && point->vehicleKind() && point->vehicleKind()->kind == kind;
    }
    return count;
  }
  int animalsCounted(int level) {
    const game::JungleLevelCount* rule = game::jungleLevelCount(level);
    int count = 0;
    for (auto* a : live<game::DestinationPoint>())
      count += a->object().compareTag("animal") && (a->animalKinds() & rule->kinds);
    return count;
  }
};

TEST_F(LevelContentTest, EachCityLevelHoldsItsTargets) {
  struct Plan {
    int level, buildings, boats, tanks, carsAtLeast;
  };
  // Boats here are every boat switched on; level 5's second one sails out of reach (see the
  // autoplay test, which plays each level to its end).
  const Plan plans[] = {{1, 1, 0, 0, 0}, {2, 1, 0, 0, 1}, {3, 1, 0, 0, 2}, {4, 0, 2, 0, 0},
                        {5, 1, 2, 0, 1}, {6, 3, 0, 3, 7}, {7, 5, 2, 3, 12}};
  for (const Plan& p : plans) {
    SCOPED_TRACE(testing::Message() << "City level " << p.level);
    start(1, p.level);
    EXPECT_EQ(flaggedBuildings(p.level), p.buildings);
    EXPECT_EQ(vehicles(game::VehicleKind::Boat), p.boats);
    EXPECT_EQ(vehicles(game::VehicleKind::Tank), p.tanks);
    EXPECT_GE(vehicles(game::VehicleKind::Car), p.carsAtLeast);
    // Every vehicle of a kind the level counts shows on the minimap; the others do not.
    for (const auto kind : {game::VehicleKind::Car, game::VehicleKind::Boat, game::VehicleKind::Tank}) {
      const bool counted = game::hudRowFor(game::vehicleKindRule(kind), p.level) != nullptr;
      EXPECT_EQ(markedVehicles(kind), counted ? vehicles(kind) : 0) << "vehicle kind " << static_cast<int>(kind);
    }
    EXPECT_EQ(errors(), 0u) << log.joined();
  }
}

TEST_F(LevelContentTest, EachJungleLevelHoldsMoreAnimalsThanItCounts) {
  const int needed[] = {1, 1, 1, 2, 2, 5, 11};
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE(testing::Message() << "Jungle level " << level);
    start(2, level);
    EXPECT_GT(animalsCounted(level), needed[level - 1]);
    EXPECT_EQ(vehicles(game::VehicleKind::Car), 0) << "the City's traffic is off";
    EXPECT_EQ(errors(), 0u) << log.joined();
  }
}

// The first thing the level asks for, in the order its content lists it: the loader's level
// objects in the City, the level root's animals in the Jungle.
engine::SceneObject* firstTarget(LevelManager& lm, int mode, int level) {
  if (mode == 1) {
    for (auto field : game::citySetupFor(level)->levelObjects) {
      engine::SceneObject& object = *(lm.*field);
      auto* building = object.getComponent<game::CameraShake>();
      const bool flags[] = {false,
                            building && building->level1Check,
                            building && building->level2Check,
                            building && building->level3Check,
                            building && building->level4Check,
                            building && building->level5Check,
                            building && building->level6Check,
                            building && building->level7Check};
      if (flags[level] || (!building && object.getComponent<game::DestinationPoint>())) return &object;
    }
    return nullptr;
  }
  engine::SceneObject* found = nullptr;
  const int rootIndex = game::jungleSetupFor(level)->levelRoot;
  lm.scene().forEachObject([&](engine::SceneObject& o) {
    auto* animal = o.getComponent<game::DestinationPoint>();
    if (found || !animal || !o.compareTag("animal") || !o.isDescendantOf(*lm.levels[rootIndex])) return;
    if (animal->animalKinds() & game::jungleLevelCount(level)->kinds) found = &o;
  });
  return found;
}

float headingDegrees(glm::vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float degreesApart(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

TEST_F(LevelContentTest, EachLevelStartsBehindTheDinosaurFacingItsFirstTarget) {
  for (int mode : {1, 2}) {
    for (int level = 1; level <= 7; ++level) {
      SCOPED_TRACE(testing::Message() << (mode == 1 ? "City" : "Jungle") << " level " << level);
      start(mode, level);
      LevelManager& lm = *scene().findComponent<LevelManager>();
      engine::SceneObject& dinosaur = *lm.gpm->dinosaur1;
      engine::SceneObject* target = firstTarget(lm, mode, level);
      ASSERT_NE(target, nullptr);
      const float facing = headingDegrees(dinosaur.transform().forward());
      const glm::vec3 toTarget = target->transform().position() - dinosaur.transform().position();
      EXPECT_LT(degreesApart(facing, headingDegrees(toTarget)), 5.0f) << target->path();
      EXPECT_LT(degreesApart(facing, headingDegrees(lm.gpm->mainCam->transform().forward())), 0.5f)
          << "the camera looks where the dinosaur faces";
    }
  }
}

}  // namespace
}  // namespace world_tests
