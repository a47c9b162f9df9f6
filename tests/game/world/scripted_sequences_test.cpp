// Scripted level events: lap markers, the fire put out by particle hits, the garbage run and
// the landing effect, driven through their reports and delayed calls in game time.

#include "tests/game/world/world_fixture.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "game/gameplay/dialog_script.h"
#include "game/npc/my_way_point.h"
#include "game/state/game_constants.h"
#include "game/world/check_points.h"
#include "game/world/garbage_truck.h"
#include "game/world/jump_effect.h"
#include "game/world/my_particle_system.h"
#include "game/world/player_trigger.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

class ScriptedSequencesTest : public WorldTest {
 protected:
  // The base constructor has already built the manager, so this one adds the canvas, camera,
  // panels and objective box that the sequences switch. The two panels begin switched off.
  ScriptedSequencesTest() {
    gpm().mainCanvas.reset(&object("MainCanvas"));
    gpm().mainCam.reset(&object("MainCam"));
    gpm().levelCompletePanel.reset(&object("levelCompletePanel", nullptr, false));
    gpm().rateUsPanel.reset(&object("rateUsPanel", nullptr, false));
    // The objective box has started (its text written) before a sequence reuses it.
    auto& dialog = object("Dialog");
    auto& script = dialog.addComponent<DialogScript>();
    script.gpm.reset(&gpm());
    script.dialogText.reset(&object("DialogText", &dialog).addComponent<engine::Text>());
    gpm().dialogScript.reset(&script);
    // The frame must run while the box is still active, or its start would come later and could
    // overwrite a sequence's text. Switching it off afterwards lets a test read an active box as
    // one that a sequence opened.
    frames(1);
    dialog.setActive(false);
  }

  // Completion is read from the global flag, failure from the panel the manager shows.
  bool completed() const { return GameConstants::isLevelComplete; }
  bool failed() { return gpm().levelFailPanel->activeSelf(); }
  double now() { return runtime().clock().gameTime(); }
  /// Runs frames until `done` or `limit` seconds; the game time it happened at.
  double until(const std::function<bool()>& done, double limit) {
    // Time is measured from this call, not from the start of the test. When the condition never
    // holds, the result is about `limit`, so callers pick a limit well away from the time they
    // expect: 10 against 6.5 fails the comparison.
    double start = now();
    while (!done() && now() - start < limit) frames(1);
    return now() - start;
  }
};

// --- lap markers ---

TEST_F(ScriptedSequencesTest, MarkersHandOverAndTheFinishCountsLapsUpToTheSecond) {
  auto& lapText = object("LapText").addComponent<engine::Text>();
  auto marker = [&](const std::string& name, const std::string& tag) -> game::CheckPoints& {
    auto& o = object(name);
    o.setTag(tag);
    auto& c = o.addComponent<game::CheckPoints>();
    c.gpm.reset(&gpm());
    c.text.reset(&lapText);
    return c;
  };
  game::CheckPoints& a = marker("A", "checkPoint");
  game::CheckPoints& finish = marker("Finish", "Finish");
  // The two markers form a ring, A to Finish to A, so passing both is one lap. Finish starts
  // hidden because each marker shows the next as it goes.
  a.nextCheckPoint.reset(&finish.object());
  finish.nextCheckPoint.reset(&a.object());
  finish.object().setActive(false);
  playing(3, 1);

  a.passedBy(attackVolume());  // not the dinosaur's body: nothing
  EXPECT_TRUE(a.object().activeSelf());
  a.passedBy(dinosaurBody());
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_TRUE(finish.object().activeSelf());

  // The finish alone counts: passing A left the text and count untouched, and this pass makes them
  // "1 / 2" and 1, then shows A again for the next lap.
  finish.passedBy(dinosaurBody());
  EXPECT_EQ(lapText.text, "1 / 2");
  EXPECT_EQ(GameConstants::hitCount, 1);
  EXPECT_TRUE(log.contains("hitcount: 1"));
  EXPECT_FALSE(completed());
  EXPECT_TRUE(a.object().activeSelf());

  a.passedBy(dinosaurBody());
  finish.passedBy(dinosaurBody());
  EXPECT_EQ(lapText.text, "2 / 2");
  EXPECT_TRUE(completed());
}

// --- the fire ---

class FireTest : public ScriptedSequencesTest {
 protected:
  // Builds a fire at full size: the high flame is on, the medium and low ones are off, and all
  // three hang under the fire's own object.
  game::MyParticleSystem& fire(const std::string& name) {
    auto& o = object(name);
    auto& f = o.addComponent<game::MyParticleSystem>();
    f.fireHigh.reset(&object(name + "High", &o));
    f.fireMedium.reset(&object(name + "Medium", &o, false));
    f.fireLow.reset(&object(name + "Low", &o, false));
    f.gpm.reset(&gpm());
    return f;
  }
  void hit(game::MyParticleSystem& f, int reports) {
    // The reports are made directly, without physics or frames, so no game time passes between the
    // first and the last.
    for (int i = 0; i < reports; ++i) f.onParticleHit(dinosaurBody());
  }
  /// Which size burns: "high", "medium", "low" or "out".
  static std::string size(game::MyParticleSystem& f) {
    // Names are joined rather than returned at the first match, so two flames burning together
    // give "highmedium", which equals no expected size.
    std::string burning;
    if (f.fireHigh->activeSelf()) burning += "high";
    if (f.fireMedium->activeSelf()) burning += "medium";
    if (f.fireLow->activeSelf()) burning += "low";
    return burning.empty() ? "out" : burning;
  }
};

TEST_F(FireTest, ShrinksOnThe26thAnd51stReportAndGoesOutOnThe101st) {
  playing(3, 99);
  auto& f = fire("Fire");
  struct Step {
    int reports;
    const char* size;
  };
  // The steps add up to 25, 26, 50, 51, 100, 101 and 131 reports, which puts a check on each side
  // of every change. No frame runs in between, so no delayed step can touch the count.
  for (Step step : {Step{25, "high"}, Step{1, "medium"}, Step{24, "medium"}, Step{1, "low"}, Step{49, "low"},
                    Step{1, "out"}, Step{30, "out"}}) {
    hit(f, step.reports);
    EXPECT_EQ(size(f), step.size) << "after " << GameConstants::hitCount << " reports";
  }
  EXPECT_EQ(GameConstants::hitCount, 131);  // it counts on after it is out
  // The fire's own value ends one behind the number of reports: 131 reports leave it at 130.
  EXPECT_EQ(f.val, 130.0f);
}

TEST_F(FireTest, Level5FirstFireAsksForTheShopAfter6Point5SecondsAndTheSecondCompletes) {
  playing(3, 5);
  auto& first = fire("Fire");
  auto& shop = fire("Shop");
  // The last of the 101 hits falls at the moment the wait begins, so the measured time is the
  // delay itself.
  hit(first, 101);
  double asked = until([&] { return gpm().dialogScript->object().activeSelf(); }, 10.0);
  EXPECT_NEAR(asked, 6.5, 0.05);
  EXPECT_EQ(gpm().dialogScript->dialogText->text, "Now extinguish the city shop");
  // The count must be back at 0 here, since the shop needs 101 reports of its own.
  EXPECT_EQ(GameConstants::hitCount, 0);
  EXPECT_TRUE(GameConstants::firstObjectiveCleared);
  EXPECT_FALSE(gpm().mainCanvas->activeSelf());  // the box covers the HUD until it is closed
  EXPECT_FALSE(completed());

  // The same component now completes the level instead of asking again; what has changed is that
  // the first objective is marked cleared.
  hit(shop, 101);
  double done = until([&] { return completed(); }, 10.0);
  EXPECT_NEAR(done, 6.5, 0.05);
  EXPECT_TRUE(gpm().mainCanvas->activeSelf());
}

TEST_F(FireTest, StageEndsByLevel) {
  struct Case {
    int level;
    bool completes;         // 6.5 s after the last hit
    bool asksForShop;       // the objective box
    bool canvasHiddenAt4s;  // between the stage's end and its next step
  };
  for (Case c : {Case{1, true, false, true}, Case{2, true, false, true}, Case{7, false, false, false},
                 Case{8, false, true, true}, Case{4, false, false, false}}) {
    SCOPED_TRACE(c.level);
    // All cases share one scene and one set of global state, so what an earlier case left behind
    // is put back by hand before the next one plays.
    GameConstants::isLevelComplete = false;
    GameConstants::firstObjectiveCleared = false;
    GameConstants::hitCount = 0;
    gpm().adCheck = false;
    gpm().mainCanvas->setActive(true);
    gpm().dialogScript->object().setActive(false);
    playing(3, c.level);
    // Fires of earlier cases stay in the scene, so the level number keeps the names apart.
    auto& f = fire("Fire" + std::to_string(c.level));
    hit(f, 101);
    seconds(4.0);
    EXPECT_EQ(!gpm().mainCanvas->activeSelf(), c.canvasHiddenAt4s);
    // A marker value: a reset between 4 and 7 seconds turns it into 0, and a level that leaves the
    // count alone still shows 7.
    GameConstants::hitCount = 7;
    // Together with the 4 seconds above this makes 7, past the step due at 6.5.
    seconds(3.0);
    EXPECT_EQ(completed(), c.completes);
    EXPECT_EQ(gpm().dialogScript->object().activeSelf(), c.asksForShop);
    // Level 7 and 8 come back to the game with the count reset; level 8 shows the HUD behind the box.
    EXPECT_EQ(GameConstants::hitCount, c.level == 7 || c.level == 8 ? 0 : 7);
    if (c.level == 8) {
      EXPECT_TRUE(gpm().mainCanvas->activeSelf());
    }
  }
}

// --- the garbage run ---

class GarbageRunTest : public ScriptedSequencesTest {
 protected:
  GarbageRunTest() {
    auto& truckObject = object("Truck");
    truckObject.addComponent<engine::Animator>();
    truck = &truckObject.addComponent<game::GarbageTruck>();
    truck->gpm.reset(&gpm());
    truck->hooks.reset(&object("Hooks", &truckObject));
    // The hooks sit 2 above the ground and the bin 1 to the side, so a bin that kept its local
    // position when hung up would jump to (1, 2, 0) and be noticed.
    truck->hooks->transform().setPosition({0.0f, 2.0f, 0.0f});
    truck->trashCan.reset(&object("Bin"));
    truck->trashCan->transform().setPosition({1.0f, 0.0f, 0.0f});
    auto& walkerObject = object("Civilian");
    walkerObject.addComponent<engine::Animator>();
    auto& path = object("Path");
    object("P0", &path).transform().setPosition({0.0f, 0.0f, 0.0f});
    object("P1", &path).transform().setPosition({0.0f, 0.0f, 20.0f});
    auto& way = walkerObject.addComponent<game::MyWayPoint>();
    way.path.reset(&path);
    // The walker is held until a test sends him back, so a later true value must come from the
    // truck's sequence.
    way.go = false;
    truck->civilian.reset(&walkerObject);
  }
  game::GarbageTruck* truck = nullptr;
};

TEST_F(GarbageRunTest, Level3CompletesTheRun16Point3SecondsAfterThePickUp) {
  playing(3, 3);
  // Both are switched off beforehand so that finding them on at the end proves the run brought
  // them back.
  gpm().mainCam->setActive(false);
  gpm().mainCanvas->setActive(false);
  truck->pickUpGarbage();
  EXPECT_EQ(truck->trashCan->parent(), &*truck->hooks);
  EXPECT_EQ(truck->trashCan->transform().position(), glm::vec3(1.0f, 0.0f, 0.0f));  // hung where it stood
  auto& animator = *truck->object().getComponent<engine::Animator>();
  EXPECT_TRUE(animator.getBool("isPick"));
  seconds(7.05);
  EXPECT_TRUE(animator.getBool("isDrop"));
  // The wait measures from its own start, so the 7.05 seconds already run are added; about 9.25
  // more are expected.
  double done = until([&] { return completed(); }, 12.0) + 7.05;
  EXPECT_NEAR(done, 16.3, 0.05);
  EXPECT_TRUE(gpm().mainCam->activeSelf());
  EXPECT_TRUE(gpm().mainCanvas->activeSelf());
}

TEST_F(GarbageRunTest, Level1SendsThePlayerToTheJunkYardInstead) {
  playing(3, 1);
  truck->pickUpGarbage();
  // The box is due before 16 seconds. The 2 seconds that follow go past 16.3, when level 3 would
  // have completed.
  seconds(16.0);
  EXPECT_TRUE(gpm().dialogScript->object().activeSelf());
  EXPECT_EQ(gpm().dialogScript->dialogText->text, "Now Go to Junk Yard and dump the garbage !");
  seconds(2.0);
  EXPECT_FALSE(completed());
}

TEST_F(GarbageRunTest, TheCivilianWalksBackAndIsGoneAt5Seconds) {
  truck->CivilianReturn();
  auto& way = *truck->civilian->getComponent<game::MyWayPoint>();
  auto& animator = *truck->civilian->getComponent<engine::Animator>();
  EXPECT_TRUE(way.reverse);
  EXPECT_TRUE(animator.getBool("isIdle"));
  EXPECT_TRUE(animator.getBool("isWalking"));
  // The checks at 0.45 and 0.55 seconds bracket the moment he sets off. The next pair, at 4.95 and
  // 5.05, brackets his disappearance, and the objective is cleared within that same window.
  seconds(0.45);
  EXPECT_FALSE(way.go);
  seconds(0.1);
  EXPECT_TRUE(way.go);
  seconds(4.4);
  EXPECT_TRUE(truck->civilian->activeSelf());
  EXPECT_FALSE(GameConstants::firstObjectiveCleared);
  seconds(0.1);
  EXPECT_FALSE(truck->civilian->activeSelf());
  EXPECT_TRUE(GameConstants::firstObjectiveCleared);
}

TEST_F(GarbageRunTest, FailAndCompleteEndTheLevelThroughTheManager) {
  truck->Fail();
  EXPECT_TRUE(failed());
  // Order matters: completing after a failure must leave the completion flag unset.
  truck->Complete();  // the first end wins
  EXPECT_FALSE(completed());
}

// --- the landing effect ---

TEST_F(ScriptedSequencesTest, TheLandingEffectShowsOncePerArming) {
  auto& feet = object("Feet");
  feet.setTag("JumpOver");
  auto& effect = feet.addComponent<game::jumpEffect>();
  effect.Particles.reset(&object("Dust", nullptr, false));
  auto& ground = object("Landing");
  ground.setTag("environment");
  auto& ramp = object("Ramp");

  effect.touched(ground);
  EXPECT_FALSE(effect.Particles->activeSelf()) << "unarmed";
  effect.jumpCheck();
  // Touching something else must not use up the arming, since the next touch of the ground still
  // shows the dust.
  effect.touched(ramp);
  EXPECT_FALSE(effect.Particles->activeSelf()) << "not the ground";
  effect.touched(ground);
  EXPECT_TRUE(effect.Particles->activeSelf());
  // The arming is spent at once, while the dust is still showing, so a further touch cannot start
  // it again.
  EXPECT_FALSE(effect.showParticles);
  // Checks at 1.45 and 1.55 seconds bracket the moment the dust goes.
  seconds(1.45);
  EXPECT_TRUE(effect.Particles->activeSelf());
  seconds(0.1);
  EXPECT_FALSE(effect.Particles->activeSelf());
  effect.touched(ground);
  EXPECT_FALSE(effect.Particles->activeSelf()) << "one show per arming";
}

// --- the scene wiring that starts sequences ---

TEST_F(ScriptedSequencesTest, APlayerTriggerSwitchesAndCallsOnceForTheDinosaurAlone) {
  auto& zone = object("Zone");
  auto& trigger = zone.addComponent<game::PlayerTrigger>();
  auto& door = object("Door");
  auto& light = object("Light", nullptr, false);
  auto& feet = object("Feet");
  feet.addComponent<game::jumpEffect>();
  trigger.switchOff = {engine::ObjectHandle(&door)};
  trigger.switchOn = {engine::ObjectHandle(&light)};
  // This binding has no target and a path that names no object here. The working one is a copy
  // with its target set, and it succeeds although its path is still wrong.
  engine::OperationBinding broken;
  broken.targetPath = "/Nowhere";
  broken.component = "jumpEffect";
  broken.operation = "jumpCheck";
  engine::OperationBinding arm = broken;
  arm.target.reset(&feet);
  // The broken binding comes first, so the second can run only if the failure does not end the
  // list.
  trigger.entered = {broken, arm};

  trigger.touchedBy(attackVolume());
  EXPECT_TRUE(door.activeSelf()) << "the attack volume is not the dinosaur";
  trigger.touchedBy(dinosaurBody());
  EXPECT_FALSE(door.activeSelf());
  EXPECT_TRUE(light.activeSelf());
  EXPECT_TRUE(feet.getComponent<game::jumpEffect>()->showParticles) << "a broken binding stops only itself";
  EXPECT_GE(errors(), 1u);

  // The door is put back on so that a second run would show.
  door.setActive(true);
  trigger.touchedBy(dinosaurBody());
  EXPECT_TRUE(door.activeSelf()) << "once";
  // Clearing the flag lets a trigger that has already fired act again.
  trigger.once = false;
  trigger.touchedBy(dinosaurBody());
  EXPECT_FALSE(door.activeSelf());
}

}  // namespace
}  // namespace world_tests
