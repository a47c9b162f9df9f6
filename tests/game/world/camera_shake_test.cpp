/*
 * Attacks buildings by calling CameraShake::touchedBy directly, without the physics world, then
 * lets game time pass and checks state, sounds, counter and HUD text. An attack is either
 * absorbed, which shakes the building and raises hitBuidling when its 0.3 s window closes, or,
 * once hitBuidling has reached hitLimit, it brings the building down. A fall counts when the
 * building's flag matches a level that has a building objective, so playing() must set the level
 * before the attack. The count lives in GameConstants::enemyBuilding, which all buildings share.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/audio/audio_source.h"
#include "game/gameplay/hud_counter.h"
#include "game/state/game_constants.h"
#include "game/world/camera_shake.h"
#include "game/world/target_marker.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

using game::CameraShake;

class CameraShakeTest : public WorldTest {
 protected:
  /// A building stored pitched -90 degrees, with its sounds and dust, `hitLimit` set.
  CameraShake& building(int hitLimit, const std::string& name = "Building") {
    auto& b = object(name);
    b.setTag("building");
    // This pitch turns the building's forward axis to world up, so its backward axis, along which
    // it sinks, points down.
    b.transform().setLocalEulerDegrees({-90.0f, 0.0f, 0.0f});
    b.transform().setLocalPosition({0.0f, 5.0f, 0.0f});
    auto& shake = b.addComponent<CameraShake>();
    shake.hitLimit = hitLimit;
    shake.shakeAmount = 4.0f;
    shake.shakeDuration = 1.0f;
    shake.gpm.reset(&gpm());
    auto& hit = object("HitSound", &b).addComponent<engine::AudioSource>();
    hit.clip = "hit";
    shake.hitSound.reset(&hit);
    auto& crash = object("CrashSound", &b).addComponent<engine::AudioSource>();
    crash.clip = "crash";
    shake.demolishSound.reset(&crash);
    // The dust starts inactive, so finding it active later proves that the fall switched it on.
    shake.Particles.reset(&object("Dust", &b, false));
    return shake;
  }
  void attack(CameraShake& shake) { shake.touchedBy(attackVolume()); }
};

TEST_F(CameraShakeTest, HitLimitTwoAbsorbsTwoAttacksInTheirWindowsThenFalls) {
  playing(1, 1);
  CameraShake& shake = building(2);
  attack(shake);
  seconds(0.1);
  attack(shake);  // inside the 0.3 s window of the first: nothing at all
  EXPECT_EQ(plays("hit"), 1u);
  EXPECT_EQ(shake.hitBuidling, 0);
  // 0.1 + 0.3 = 0.4 s is past the window. The hit is added as the window closes, which is why the
  // count was still 0 just before and is 1 now.
  seconds(0.3);
  EXPECT_EQ(shake.hitBuidling, 1);
  EXPECT_FALSE(shake.oneTimeCheck);

  attack(shake);
  seconds(0.4);
  EXPECT_EQ(plays("hit"), 2u);
  EXPECT_EQ(shake.hitBuidling, 2);
  EXPECT_TRUE(shake.oneTimeCheck) << "worn out: the gate stays shut";
  EXPECT_FALSE(shake.isSinking);

  // hitBuidling now equals the limit of 2, so this attack fells the building although oneTimeCheck
  // is still true: the gate holds back absorbed hits, not the fall. The crash plays instead of the
  // hit sound.
  attack(shake);
  EXPECT_TRUE(shake.isSinking);
  EXPECT_TRUE(shake.Particles->activeSelf());
  EXPECT_EQ(plays("crash"), 1u);
  EXPECT_EQ(plays("hit"), 2u);
}

TEST_F(CameraShakeTest, HitLimitZeroFallsAtOnceWithTheScenesFirstShake) {
  playing(1, 1);
  CameraShake& shake = building(0);
  attack(shake);
  EXPECT_TRUE(shake.isSinking);
  EXPECT_TRUE(shake.isRunning);
  // The first shake copies the building's own amount and duration, 4 and 1, as its starting
  // values.
  EXPECT_FLOAT_EQ(shake.startAmount, 4.0f);
  EXPECT_FLOAT_EQ(shake.startDuration, 1.0f);
  EXPECT_EQ(plays("hit"), 0u);
  EXPECT_EQ(plays("crash"), 1u);
}

TEST_F(CameraShakeTest, CountsOnlyWhereTheLevelHasABuildingObjectiveAndTheFlagIsSet) {
  struct Case {
    int mode;
    int level;
    bool CameraShake::*flag;  // null: every flag set
    int counted;
    std::string text;
  };
  // The target after the slash depends on the level: 3 for level 6, 5 for level 7, and 1 for
  // levels 1, 2, 3 and 5. Level 4 has no building objective, so even a building with every flag
  // set leaves the count alone.
  const Case cases[] = {
      {1, 1, &CameraShake::level1Check, 1, "1 / 1"},
      {1, 2, &CameraShake::level2Check, 1, "1 / 1"},
      {1, 3, &CameraShake::level3Check, 1, "1 / 1"},
      {1, 5, &CameraShake::level5Check, 1, "1 / 1"},
      {1, 6, &CameraShake::level6Check, 1, "1 / 3"},
      {1, 7, &CameraShake::level7Check, 1, "1 / 5"},
      {1, 4, nullptr, 0, "scene"},
      {1, 1, &CameraShake::level2Check, 0, "scene"},
      {2, 1, &CameraShake::level1Check, 1, "1 / 1"},  // the level decides, not the mode
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    // The counter is global and the HUD text stays between rows, so both are put back. The word
    // "scene" surviving the attack shows that the HUD was not written.
    GameConstants::enemyBuilding = 0;
    game::hudText(*gpm().BuildingScore).text = "scene";
    playing(c.mode, c.level);
    CameraShake& shake = building(0, "Building" + std::to_string(index++));
    if (c.flag) {
      shake.*c.flag = true;
    } else {
      for (auto f :
           {&CameraShake::level1Check, &CameraShake::level2Check, &CameraShake::level3Check, &CameraShake::level4Check,
            &CameraShake::level5Check, &CameraShake::level6Check, &CameraShake::level7Check}) {
        shake.*f = true;
      }
    }
    attack(shake);
    EXPECT_EQ(GameConstants::enemyBuilding, c.counted);
    EXPECT_EQ(hudText(&GamePlayManager::BuildingScore), c.text);
  }
}

TEST_F(CameraShakeTest, SeveralObjectiveBuildingsCountUpTowardsTheLevelsTarget) {
  playing(1, 7);
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) {
    // Each pass fells a different building, so the rising text comes from the shared count and not
    // from one building counted repeatedly.
    CameraShake& shake = building(0, "Building" + std::to_string(i));
    shake.level7Check = true;
    attack(shake);
    texts.push_back(hudText(&GamePlayManager::BuildingScore));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"1 / 5", "2 / 5", "3 / 5"}));
}

TEST_F(CameraShakeTest, ADemolishedBuildingAttackedAgainCountsOnceAndGoesFifteenSecondsAfterItFell) {
  playing(1, 6);
  CameraShake& shake = building(0);
  shake.level6Check = true;
  // The handle can still be tested after the object is destroyed, when it turns false; the `shake`
  // reference must not be used by then.
  engine::ObjectHandle building(&shake.object());
  attack(shake);
  seconds(2.0);
  attack(shake);  // still standing, sinking: the fall repeats but never counts again
  EXPECT_EQ(GameConstants::enemyBuilding, 1);
  EXPECT_EQ(hudText(&GamePlayManager::BuildingScore), "1 / 3");
  EXPECT_EQ(plays("crash"), 2u);
  // 2.0 + 12.9 = 14.9 s after the first fall, and the next step makes it 15.1 s. The second attack
  // does not restart the timer, or the building would stand until 17 s.
  seconds(12.9);
  EXPECT_TRUE(building);
  seconds(0.2);
  EXPECT_FALSE(building);
}

TEST_F(CameraShakeTest, TheBeaconOverABuildingGoesOutWhenItFalls) {
  playing(1, 1);
  // A limit of 1 gives one absorbed attack before the fall, so the beacon is checked in both
  // states.
  CameraShake& shake = building(1);
  shake.level1Check = true;
  auto& beacon = object("Marker", &shake.object());
  beacon.addComponent<game::TargetMarker>();
  frames(1);
  attack(shake);  // absorbed: it still stands
  // Long enough for the 0.3 s window to close and the hit to be added; without it the next attack
  // would be ignored.
  seconds(0.5);
  EXPECT_TRUE(beacon.activeSelf());
  attack(shake);
  frames(1);
  EXPECT_FALSE(beacon.activeSelf()) << "no beacon over a building that is sinking";
}

TEST_F(CameraShakeTest, TheDinosaursBodyDoesNothingToABuilding) {
  playing(1, 1);
  // With a limit of 0 any touch that was accepted would fell the building at once, so a wrongly
  // accepted one cannot hide behind an absorbed hit.
  CameraShake& shake = building(0);
  shake.level1Check = true;
  shake.touchedBy(dinosaurBody());
  shake.touchedBy(animatedModel());
  seconds(0.5);
  EXPECT_FALSE(shake.isSinking);
  EXPECT_FALSE(shake.isRunning);
  EXPECT_EQ(GameConstants::enemyBuilding, 0);
}

TEST_F(CameraShakeTest, ShakeWobblesTheYawUprightAndEndsAboutThreeSecondsAfterARestore) {
  playing(1, 1);
  CameraShake& shake = building(1);
  engine::Transform& t = shake.object().transform();
  attack(shake);  // shakes at 4 / 1, and the restore 0.3 s later sets 10 / 2
  float largestYaw = 0.0f;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    frames(1);
    // The building's forward axis is world up, so a dot product of 1 means it has turned about the
    // vertical without tilting. ASSERT stops at the first bad frame.
    ASSERT_NEAR(glm::dot(t.forward(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f) << "frame " << frame << ": upright";
    // With the building upright, the x part of its up axis changes with the yaw, so its largest
    // size shows how far it wobbled.
    largestYaw = std::max(largestYaw, std::abs(t.up().x));
  }
  EXPECT_GT(largestYaw, 0.01f) << "it did wobble";
  EXPECT_TRUE(shake.isRunning) << "the restore at 0.3 s prolonged it to about 3.3 s";
  seconds(0.5);
  EXPECT_FALSE(shake.isRunning);
  // The shake ends once the remaining duration is down to 0.1 or less, not at exactly 0.
  EXPECT_LE(shake.shakeDuration, 0.1f);
}

TEST_F(CameraShakeTest, ADemolishedBuildingSinksAlongItsOwnBackwardAxis) {
  playing(1, 1);
  CameraShake& shake = building(0);
  attack(shake);
  seconds(4.0);
  // It sinks 0.25 units a second, so 4 s take it from 5 down to 4.
  EXPECT_NEAR(shake.object().transform().position().y, 5.0f - 0.25f * 4.0f, 0.02f);
}

TEST_F(CameraShakeTest, DebugModeShakesRightAfterCreation) {
  // Created inactive so that debugMode and the shake values are set before the component wakes.
  auto& b = object("Debug", nullptr, false);
  b.setTag("building");
  auto& shake = b.addComponent<CameraShake>();
  shake.debugMode = true;
  shake.shakeAmount = 5.0f;
  shake.shakeDuration = 1.0f;
  b.setActive(true);
  // No frame has run since activation, so the shake was started by the activation itself.
  EXPECT_TRUE(shake.isRunning);
  EXPECT_FLOAT_EQ(shake.startAmount, 5.0f);
}

TEST_F(CameraShakeTest, ABuildingWithoutItsDustFallsShortAndCountsNothing) {
  playing(1, 1);
  CameraShake& shake = building(0);
  shake.level1Check = true;
  shake.Particles.reset();
  // The guard turns the error from the empty reference into a log entry, as happens for a
  // component in a running scene, so the test can go on to check what was left undone.
  scene().guarded(shake, "test", [&] { attack(shake); });
  // The dust is switched on before the fall is counted, so a fall that stops there leaves the
  // counter at 0 even with the matching flag set.
  EXPECT_EQ(GameConstants::enemyBuilding, 0);
  EXPECT_TRUE(log.contains("CameraShake.Particles is empty"));
}

}  // namespace
}  // namespace world_tests
