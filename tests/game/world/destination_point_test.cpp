/*
 * Builds DestinationPoint targets and zones, touches them, lets simulated time pass, then checks
 * the counters in GameConstants, the HUD texts, the marks and the dinosaur's box. A target gets
 * its kind from one bool flag and is hit by the attack volume, while the water and action zones
 * react to the dinosaur's body. Most touches are direct calls to touchedBy(), so they need no
 * physics step. The GameConstants counters are static and shared by all targets, which is why the
 * table-driven tests reset them and call playing() again before each case.
 */
#include "tests/game/world/world_fixture.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/completion_rules.h"
#include "game/gameplay/hud_counter.h"
#include "game/npc/traffic.h"
#include "game/state/game_constants.h"
#include "game/world/destination_point.h"
#include "game/world/target_marker.h"

#include <gtest/gtest.h>

#include <sstream>

namespace world_tests {
namespace {

using game::DestinationPoint;

class DestinationPointTest : public WorldTest {
 protected:
  // `kind` is a pointer to member, so one builder can set whichever flag the caller names. `tag`
  // becomes both the object's tag and the start of its name: the first call for "traffic" makes
  // "traffic0", and an animal built next is "animal1", because the number is shared by all tags.
  DestinationPoint& target(const std::string& tag, bool DestinationPoint::*kind) {
    auto& o = object(tag + std::to_string(count_++));
    o.setTag(tag);
    auto& follower = o.addComponent<engine::PathFollower>();
    follower.startOnStart = false;
    o.addComponent<engine::BoxCollider>();
    auto& roar = o.addComponent<engine::AudioSource>();
    roar.clip = "roar";
    roar.loop = true;
    // Switched on once set up, as the level loader does: the roar starts on creation.
    o.setActive(false);
    auto& point = o.addComponent<DestinationPoint>();
    point.gpm.reset(&gpm());
    point.*kind = true;
    // The explosion is a child that starts switched off, so finding it active later proves that
    // the hit went through.
    point.explosion = engine::ObjectHandle(&object("Explosion", &o, false));
    o.setActive(true);
    return point;
  }
  // The body and the Traffic component join after target() has already switched the object on. The
  // body starts kinematic so that a test can see the wreck being handed over to physics.
  DestinationPoint& vehicle(bool DestinationPoint::*kind) {
    DestinationPoint& point = target("traffic", kind);
    point.object().addComponent<engine::PhysicsBody>().isKinematic = true;
    point.object().addComponent<game::Traffic>();
    return point;
  }
  // Adds the "Death" clip, which a killed animal has to be playing.
  DestinationPoint& animal(bool DestinationPoint::*kind) {
    DestinationPoint& point = target("animal", kind);
    point.object().addComponent<engine::ClipPlayer>().clips.push_back({"Death", 2.0f, false});
    return point;
  }
  // Has no collider and no kind flag: the tag alone tells the zones apart. A test that wants the
  // physics world to report the entry adds its own trigger volume.
  DestinationPoint& zone(const std::string& tag) {
    auto& o = object(tag);
    o.setTag(tag);
    auto& point = o.addComponent<DestinationPoint>();
    point.gpm.reset(&gpm());
    return point;
  }
  void attack(DestinationPoint& point) { point.touchedBy(attackVolume()); }
  // The box sits on the animated model, not on dinosaurBody(), although it is the body that enters
  // and leaves the zones.
  bool dinosaurBoxOn() { return animatedModel().getComponent<engine::BoxCollider>()->isEnabled(); }

 private:
  int count_ = 0;
};

TEST_F(DestinationPointTest, ACarIsWreckedAndCountedOnceAndGoesAfterOnePointTwoSeconds) {
  playing(1, 2);
  DestinationPoint& car = vehicle(&DestinationPoint::cars);
  // The car is destroyed during the test. The handle then turns false, whereas the `car` reference
  // would dangle, so the checks after the wreck's end use the handle alone.
  engine::ObjectHandle carObject(&car.object());
  attack(car);
  frames(1);
  EXPECT_EQ(GameConstants::enemyTraffic, 1);
  EXPECT_EQ(hudText(&GamePlayManager::carScore), "1 / 1");
  EXPECT_EQ(carObject->getComponent<engine::PathFollower>(), nullptr);
  EXPECT_EQ(carObject->getComponent<game::Traffic>(), nullptr);
  EXPECT_FALSE(carObject->getComponent<engine::PhysicsBody>()->isKinematic) << "physics moves the wreck";
  EXPECT_TRUE(car.explosion->activeSelf());

  seconds(0.5);
  attack(car);  // the wreck still burns: no second count
  EXPECT_EQ(GameConstants::enemyTraffic, 1);
  // Brackets the 1.2 s: 0.5 + 0.6 leaves the wreck alive at about 1.1 s, and 0.2 more takes it to
  // about 1.3 s, when it must be gone.
  seconds(0.6);
  EXPECT_TRUE(carObject);
  seconds(0.2);
  EXPECT_FALSE(carObject);
}

TEST_F(DestinationPointTest, VehicleCountersShowUpToTheirLevelsBound) {
  // `kind` selects the flag to set and `panel` the HUD object to read, both as pointers to
  // members, so cars, boats and tanks run through the same loop.
  struct Case {
    bool DestinationPoint::*kind;
    engine::ObjectHandle GamePlayManager::*panel;
    int level;
    int wrecks;
    std::string texts;  // the panel's text after each wreck
  };
  // Texts are joined by '|'. In City level 2 the shown number climbs to 5 and the sixth wreck
  // repeats "5 / 1", so the number may pass the one after the slash but stops at a bound of its
  // own. "scene" means that the level leaves this panel's text alone.
  const Case cases[] = {
      {&DestinationPoint::cars, &GamePlayManager::carScore, 2, 6, "1 / 1|2 / 1|3 / 1|4 / 1|5 / 1|5 / 1"},
      {&DestinationPoint::cars, &GamePlayManager::carScore, 3, 8, "1 / 2|2 / 2|3 / 2|4 / 2|5 / 2|6 / 2|7 / 2|7 / 2"},
      {&DestinationPoint::cars, &GamePlayManager::carScore, 1, 2, "scene|scene"},
      {&DestinationPoint::cars, &GamePlayManager::carScore, 4, 1, "scene"},
      {&DestinationPoint::cars, &GamePlayManager::carScore, 7, 11,
       "1 / 10|2 / 10|3 / 10|4 / 10|5 / 10|6 / 10|7 / 10|8 / 10|9 / 10|10 / 10|10 / 10"},
      {&DestinationPoint::boat, &GamePlayManager::boatScore, 6, 1, "scene"},
      {&DestinationPoint::boat, &GamePlayManager::boatScore, 7, 3, "1 / 2|2 / 2|2 / 2"},
      {&DestinationPoint::tank, &GamePlayManager::tankScore, 6, 4, "1 / 3|2 / 3|3 / 3|3 / 3"},
      {&DestinationPoint::tank, &GamePlayManager::tankScore, 5, 1, "scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ": " << c.texts);
    GameConstants::resetToInitialValues();
    // A known text is planted before each case, so that "the panel was not written" can be told
    // from text left by the previous case.
    game::hudText(*(gpm().*c.panel)).text = "scene";
    playing(1, c.level);
    std::string texts;
    for (int i = 0; i < c.wrecks; ++i) {
      DestinationPoint& v = vehicle(c.kind);
      attack(v);
      texts.append(i ? "|" : "").append(hudText(c.panel));
    }
    EXPECT_EQ(texts, c.texts);
    // Each case wrecks vehicles of one kind, so the sum equals that kind's counter. It would also
    // expose a wreck counted under two kinds. The cases that expect "scene" must still count here,
    // since the counter does not depend on the panel.
    int counted = GameConstants::enemyTraffic + GameConstants::enemyBoat + GameConstants::enemyTank;
    EXPECT_EQ(counted, c.wrecks) << "counters rise past the bound";
  }
}

// Level 7 shows counters for both boats and tanks, as the table above has it, so the level rules
// out neither kind and the result depends on the flags alone.
TEST_F(DestinationPointTest, TheFirstVehicleFlagSetDecidesTheKind) {
  playing(1, 7);
  DestinationPoint& v = vehicle(&DestinationPoint::boat);
  v.tank = true;
  attack(v);
  EXPECT_EQ(GameConstants::enemyBoat, 1);
  EXPECT_EQ(GameConstants::enemyTank, 0);
}

TEST_F(DestinationPointTest, AnimalsAlwaysDieButCountOnlyInTheJungleLevelsThatAskForThem) {
  struct Case {
    int mode;
    int level;
    std::vector<bool DestinationPoint::*> kills;
    std::string texts;  // the count text after each kill
  };
  using D = DestinationPoint;
  // A repeated text marks a kill that did not count. In Jungle level 6 the stag gives "1 / 7", the
  // lion leaves it there and the zebra makes it "2 / 7"; in level 4 the stag leaves "scene" and
  // only the rhinos count.
  const Case cases[] = {
      {1, 1, {&D::stag, &D::lion}, "scene|scene"},
      {2, 4, {&D::stag, &D::rhino, &D::rhino}, "scene|1 / 2|2 / 2"},
      {2, 6, {&D::stag, &D::lion, &D::zebra}, "1 / 7|1 / 7|2 / 7"},
      {2, 1, {&D::zebra, &D::stag}, "scene|1 / 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    GameConstants::resetToInitialValues();
    // The panel holds two texts: 0 is the label and 1 the count. Only the count is planted here,
    // and the label is checked at the end to be unchanged.
    game::hudText(*gpm().animalScore, 1).text = "scene";
    playing(c.mode, c.level);
    std::string texts;
    for (auto kind : c.kills) {
      DestinationPoint& a = animal(kind);
      attack(a);
      // Dying is checked for every kill, counted or not: the clip plays, the box goes off and the
      // explosion shows.
      EXPECT_TRUE(a.object().getComponent<engine::ClipPlayer>()->isPlaying("Death"));
      EXPECT_FALSE(a.object().getComponent<engine::BoxCollider>()->isEnabled());
      EXPECT_TRUE(a.explosion->activeSelf());
      texts.append(texts.empty() ? "" : "|").append(hudText(&GamePlayManager::animalScore, 1));
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(hudText(&GamePlayManager::animalScore, 0), "scene") << "the label is the loader's";
  }
}

TEST_F(DestinationPointTest, ATargetsMarkShowsOnlyWhereItsKindCountsAndGoesWhenItIsHad) {
  struct Case {
    int mode;
    int level;
    bool DestinationPoint::*kind;
    bool shown;
  };
  using D = DestinationPoint;
  const Case cases[] = {
      {2, 1, &D::stag, true},
      {2, 1, &D::zebra, false},
      {2, 6, &D::zebra, true},
      {2, 7, &D::elephant, true},
      {1, 3, &D::lion, false},
      {2, 3, &D::lion, true},
      // Vehicles: in the City levels that show their kind's counter.
      {1, 2, &D::cars, true},
      {1, 1, &D::cars, false},
      {1, 4, &D::cars, false},
      {1, 4, &D::boat, true},
      {1, 6, &D::boat, false},
      {1, 7, &D::tank, true},
      {1, 8, &D::cars, false},
      {2, 2, &D::cars, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    GameConstants::resetToInitialValues();
    playing(c.mode, c.level);
    const bool isVehicle = c.kind == &D::cars || c.kind == &D::boat || c.kind == &D::tank;
    DestinationPoint& target = isVehicle ? vehicle(c.kind) : animal(c.kind);
    // The mark hangs below its target as a child object, and one frame then lets the marker settle
    // before its state is read.
    auto& mark = object("Mark", &target.object());
    mark.addComponent<game::TargetMarker>();
    frames(1);
    EXPECT_EQ(mark.activeSelf(), c.shown);
    // A mark that was never shown cannot go out, so the hit is tried only in the cases that expect
    // it to be visible.
    if (!c.shown) continue;
    attack(target);
    frames(1);
    EXPECT_FALSE(mark.activeSelf()) << "had: nothing left to find";
  }
}

// Three targets of one kind are built and only as many are hit as the level asks for. The last one
// is never touched, so its mark can go out only because the level's count is reached.
TEST_F(DestinationPointTest, TheMarksOfAKindGoOutOnceTheLevelHasCountedEnoughOfIt) {
  struct Case {
    int mode;
    int level;
    bool DestinationPoint::*kind;
    const int* counter;
  };
  using D = DestinationPoint;
  const Case cases[] = {{1, 2, &D::cars, &GameConstants::enemyTraffic},
                        {1, 4, &D::boat, &GameConstants::enemyBoat},
                        {2, 3, &D::lion, &GameConstants::enemyAnimal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    GameConstants::resetToInitialValues();
    playing(c.mode, c.level);
    const bool isVehicle = c.kind != &D::lion;
    // Raw pointers are enough here: the loop below runs one frame per hit, far less than the 1.2 s
    // after which a wreck is destroyed.
    std::vector<DestinationPoint*> targets;
    std::vector<engine::SceneObject*> marks;
    for (int i = 0; i < 3; ++i) {
      DestinationPoint& target = isVehicle ? vehicle(c.kind) : animal(c.kind);
      targets.push_back(&target);
      marks.push_back(&object("Mark", &target.object()));
      marks.back()->addComponent<game::TargetMarker>();
    }
    frames(1);
    // The wanted number is read from the level's completion rule, not written into the table, so
    // the test follows a change of the rule. The condition is found by the address of the counter
    // it watches.
    const game::CompletionRule* rule = game::completionRuleFor(c.mode, c.level);
    ASSERT_NE(rule, nullptr);
    auto condition = std::find_if(rule->conditions.begin(), rule->conditions.end(),
                                  [&](const game::CounterCondition& k) { return k.counter == c.counter; });
    ASSERT_NE(condition, rule->conditions.end());
    const int wanted = condition->target;
    // With three targets, `wanted` may be 2 at most. At 3 the loop would hit the last target too,
    // and its mark would go out for being hit.
    ASSERT_LT(wanted, 3) << "the case needs a target left over";
    // The last mark is checked before each hit: with `wanted` at 2 it must be lit after 0 and
    // after 1 hit, and dark after the second.
    for (int had = 0; had < wanted; ++had) {
      EXPECT_TRUE(marks.back()->activeSelf()) << "still wanted after " << had;
      attack(*targets[had]);
      frames(1);
    }
    EXPECT_FALSE(marks.back()->activeSelf()) << "the level has all it asks for of this kind";
  }
}

TEST_F(DestinationPointTest, JungleSevenShowsKillsUpToSixteenAfterTheSlashEleven) {
  playing(2, 7);
  bool DestinationPoint::*kinds[] = {&DestinationPoint::stag, &DestinationPoint::zebra, &DestinationPoint::lion,
                                     &DestinationPoint::rhino, &DestinationPoint::elephant};
  std::vector<std::string> texts;
  // The five kinds take turns, and each of them counts in this level. Index i holds the text after
  // kill i + 1, so texts[15] is the sixteenth kill and texts[16] the seventeenth, which raises the
  // counter to 17 but no longer the text.
  for (int i = 0; i < 17; ++i) {
    DestinationPoint& a = animal(kinds[i % 5]);
    attack(a);
    texts.push_back(hudText(&GamePlayManager::animalScore, 1));
  }
  EXPECT_EQ(texts[0], "1 / 11");
  EXPECT_EQ(texts[11], "12 / 11");
  EXPECT_EQ(texts[15], "16 / 11");
  EXPECT_EQ(texts[16], "16 / 11");
  EXPECT_EQ(GameConstants::enemyAnimal, 17);
}

TEST_F(DestinationPointTest, TheDinosaursBodyDestroysNothing) {
  playing(2, 1);
  DestinationPoint& car = vehicle(&DestinationPoint::cars);
  DestinationPoint& stag = animal(&DestinationPoint::stag);
  // Both the body object and its animated model are tried, since either could be what touches a
  // target.
  for (auto* point : {&car, &stag}) {
    point->touchedBy(dinosaurBody());
    point->touchedBy(animatedModel());
  }
  EXPECT_EQ(GameConstants::enemyTraffic + GameConstants::enemyAnimal, 0);
  EXPECT_FALSE(car.explosion->activeSelf());
  EXPECT_FALSE(stag.explosion->activeSelf());
}

TEST_F(DestinationPointTest, WalkingIntoWaterFailsTheLevelOnce) {
  playing(1, 4);
  DestinationPoint& water = zone("Water");
  water.touchedBy(attackVolume());
  EXPECT_FALSE(gpm().adCheck) << "the attack volume is not the dinosaur";
  water.touchedBy(dinosaurBody());
  EXPECT_TRUE(gpm().levelFailPanel->activeSelf());
  // The panel is hidden by hand so that a second failure would show it again and be noticed.
  gpm().levelFailPanel->setActive(false);
  water.touchedBy(dinosaurBody());
  EXPECT_FALSE(gpm().levelFailPanel->activeSelf()) << "a second entry has no effect";
}

// Leaving does two things at different times: the box comes back at once, but the zone reacts to a
// new entry only 2 s later.
TEST_F(DestinationPointTest, AnActionZoneReArmsTwoSecondsAfterTheDinosaurLeft) {
  DestinationPoint& action = zone("Action");
  action.touchedBy(dinosaurBody());
  EXPECT_FALSE(dinosaurBoxOn());
  action.leftBy(dinosaurBody());
  EXPECT_TRUE(dinosaurBoxOn());
  seconds(1.0);
  action.touchedBy(dinosaurBody());  // back within 2 s: the box stays on
  EXPECT_TRUE(dinosaurBoxOn());
  action.leftBy(dinosaurBody());
  // The clock now stands at 2.1 s after the first exit and 1.1 s after the second. The zone reacts
  // again, so the second exit does not push the re-arm back.
  seconds(1.1);  // the first exit's re-arm has landed
  action.touchedBy(dinosaurBody());
  EXPECT_FALSE(dinosaurBoxOn());
}

TEST_F(DestinationPointTest, AnActionZoneKeepsTheBoxOffWhileTheDinosaurStandsInIt) {
  DestinationPoint& action = zone("Action");
  auto& volume = action.object().addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {4, 4, 4};
  dinosaurBody().addComponent<engine::PhysicsBody>().isKinematic = true;
  // Starts well outside the volume and lets a few frames pass, so that the move to the origin is
  // seen as an entry.
  dinosaurBody().transform().setPosition({20, 0, 0});
  frames(3);
  dinosaurBody().transform().setPosition({0, 0, 0});
  frames(10);  // switching the box off must not read as walking out
  // If switching the box off were taken for an exit, leftBy() would have switched it on again
  // within these ten frames.
  EXPECT_FALSE(dinosaurBoxOn());
  EXPECT_TRUE(action.onceCheck);
}

// The cycle is 3 s of roar and 10 s of silence. The checks fall just beside each change: 2.9 s on,
// 3.1 s off, 12.9 s off and 13.1 s on. The lion is killed at 2.9 s, so the stop and the restart
// both happen after its death.
TEST_F(DestinationPointTest, LionsRoarThreeSecondsInThirteenEvenAfterDeath) {
  playing(2, 3);
  DestinationPoint& lion = animal(&DestinationPoint::lion);
  auto& roar = *lion.object().getComponent<engine::AudioSource>();
  EXPECT_TRUE(roar.isPlaying());
  seconds(2.9);
  EXPECT_TRUE(roar.isPlaying());
  attack(lion);
  seconds(0.2);
  EXPECT_FALSE(roar.isPlaying());
  seconds(9.8);
  EXPECT_FALSE(roar.isPlaying());
  seconds(0.2);
  EXPECT_TRUE(roar.isPlaying());
  // One play from the lion's creation and one from the restart at 13 s.
  EXPECT_EQ(plays("roar"), 2u);
}

}  // namespace
}  // namespace world_tests
