/*
 * Steps a small physics world frame by frame and compares the log gathered on an object with the
 * exact reports expected. A plain "left" is expected where two colliders move apart, and "left ...
 * (out)" where the other collider drops out of the world. The later tests go on to removal inside
 * a callback and to a change of scene, where small components act or count from within the
 * reports.
 */
#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"

#include <functional>

namespace physics_testing {
namespace {

using Lines = std::vector<std::string>;

class TriggerReportsTest : public PhysicsTest {};

TEST_F(TriggerReportsTest, PassingThroughAZoneEntersOnceAndLeavesOnce) {
  auto& zone = logOn(triggerBox("Zone", {0, 0, 0}, {2, 2, 2}).object());
  auto& mover = bodyBox("Mover", {-4, 0, 0}, /*kinematic=*/true);
  auto& moverLog = logOn(mover.object());
  // 80 steps of 0.1 carry the mover from x = -4 to about x = 4, so it crosses the zone at the
  // origin and comes out on the far side.
  for (int i = 0; i < 80; ++i) {
    mover.object().transform().translate({0.1f, 0, 0});
    frames(1);
  }
  // The whole list is compared, so a second "entered" while the mover is still inside would fail
  // as surely as a missing "left".
  EXPECT_EQ(zone.lines, (Lines{"entered Mover", "left Mover"}));
  EXPECT_EQ(moverLog.lines, (Lines{"entered Zone", "left Zone"}));
}

TEST_F(TriggerReportsTest, LeavingTheWorldWhileInsideReportsLeftOnce) {
  struct Case {
    const char* how;
    std::function<void(engine::SceneObject& mover, engine::Collider& moverBox)> leave;
  };
  // Every case takes the mover out of the world without moving it, so the zone can't learn of it
  // from a change of position.
  const Case cases[] = {
      {"object deactivated", [](engine::SceneObject& o, engine::Collider&) { o.setActive(false); }},
      {"collider disabled", [](engine::SceneObject&, engine::Collider& c) { c.setEnabled(false); }},
      {"object removed", [](engine::SceneObject& o, engine::Collider&) { o.scene().remove(o); }},
      {"body's parent deactivated", [](engine::SceneObject& o, engine::Collider&) { o.parent()->setActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto& zone = logOn(triggerBox("Zone", {0, 0, 0}, {2, 2, 2}).object());
    // The holder gives the mover a parent to deactivate in the last case. It also outlives the
    // mover in the removal case, so the clean-up below works for all of them.
    auto& holder = object("Holder");
    auto& moverBox = box("Mover", {0, 0, 0}, glm::vec3(1.0f), &holder);
    moverBox.object().addComponent<engine::PhysicsBody>().isKinematic = true;
    frames(3);
    ASSERT_EQ(zone.lines, (Lines{"entered Mover"}));
    c.leave(moverBox.object(), moverBox);
    // Several frames pass rather than one, so that a report repeated in a later step would show in
    // the list.
    frames(5);
    EXPECT_EQ(zone.lines, (Lines{"entered Mover", "left Mover (out)"}));
    // Zone and holder both go before the next case, which builds objects with the same names and
    // must start with none left inside.
    scene().remove(zone.object());
    scene().remove(holder);
    frames(1);
  }
  EXPECT_EQ(errors(), 0u);
}

TEST_F(TriggerReportsTest, SolidCollidersTouchingGiveNoTriggerReports) {
  auto& ground = logOn(box("Ground", {0, -0.5f, 0}, {10, 1, 10}).object());
  auto& crate = bodyBox("Crate", {0, 1.0f, 0});
  auto& crateLog = logOn(crate.object());
  seconds(1.5);
  // The exact match also rules out "entered" and "left" lines, and a second "hit" while the crate
  // lies on the ground.
  EXPECT_EQ(crateLog.lines, (Lines{"hit Ground"}));
  EXPECT_EQ(ground.lines, (Lines{"hit Crate"}));
}

// A character's attack volume: a trigger two levels below a kinematic body, switched on for a
// moment next to a static building. Bullet alone never pairs kinematic with static objects.
TEST_F(TriggerReportsTest, AttackVolumeOfAKinematicCharacterMeetsAStaticBuilding) {
  auto& building = logOn(box("Building", {4, 1, 0}, {2, 2, 2}).object());
  auto& dino = bodyBox("Dino", {0, 1, 0}, /*kinematic=*/true, {0.5f, 2, 0.5f});
  auto& dinoLog = logOn(dino.object());
  auto& model = object("Model", &dino.object());
  auto& attack = box("AttackVolume", {1.5f, 1, 0}, {1.5f, 1, 1}, &model);
  attack.isTrigger = true;
  auto& attackLog = logOn(attack.object());
  // Switched off before the first frame, so the walk can't leave a report from the volume in any
  // log.
  attack.object().setActive(false);
  for (int i = 0; i < 30; ++i) {  // walks up to the building; the volume is off meanwhile
    dino.object().transform().translate({0.05f, 0, 0});
    frames(1);
  }
  EXPECT_TRUE(building.lines.empty());
  // The walk covered 30 * 0.05 = 1.5, so the volume that began at x = 1.5 is now centred near x =
  // 3, reaching into the building centred at x = 4.
  attack.object().setActive(true);
  seconds(0.4);
  attack.object().setActive(false);
  frames(2);
  EXPECT_EQ(building.lines, (Lines{"entered AttackVolume", "left AttackVolume (out)"}));
  EXPECT_EQ(attackLog.lines, (Lines{"entered Building"}));  // switched off: it hears no more
  // The body's object hears what the trigger two levels below it meets. It stays active when the
  // volume is switched off, so it gets the "left" too, without "(out)" because the building is
  // still in the world.
  EXPECT_EQ(dinoLog.lines, (Lines{"entered Building", "left Building"}));
}

/// Removes whatever enters its object's trigger, at once or at the end of the frame.
class Shredder : public engine::Component {
 public:
  bool now = true;
  void onTriggerEntered(engine::Collider& other) override {
    auto& victim = other.attachedObject();
    // This stays the last statement: after removeNow the object may be freed, and neither victim
    // nor other may be touched again.
    now ? scene().removeNow(victim) : scene().remove(victim);
  }
};
RAMPAGE_COMPONENT(Shredder) {}

TEST_F(TriggerReportsTest, RemovingObjectsInsideATriggerCallbackIsSafe) {
  for (bool now : {true, false}) {
    SCOPED_TRACE(now ? "removed now" : "removed at frame end");
    auto& zone = triggerBox("Shredder", {0, 0, 0}, {4, 2, 4}).object();
    zone.addComponent<Shredder>().now = now;
    auto& zoneLog = logOn(zone);
    // Three enter in the same step; the first callback's removal must not upset the rest.
    std::vector<engine::ObjectHandle> crates;
    for (float x : {-1.0f, 0.0f, 1.0f}) crates.emplace_back(&bodyBox("Crate", {x, 0, 0}, true).object());
    // Waits at z = 5, outside the zone, to be moved in once the crates are gone.
    auto& survivor = bodyBox("Other", {0, 0, 5}, true);
    engine::ObjectHandle survivorHandle(&survivor.object());
    frames(3);
    // Counts are compared instead of the list, so the order in which entries and departures mix is
    // left open for the two ways of removal.
    EXPECT_EQ(zoneLog.count("entered Crate"), 3u);
    EXPECT_EQ(zoneLog.count("left Crate (out)"), 3u);
    for (const auto& crate : crates) EXPECT_FALSE(crate);  // freed
    // A later arrival shows that the trigger still reports after objects were removed inside its
    // callbacks.
    survivor.object().transform().setPosition({0, 0, 0});
    frames(3);
    EXPECT_FALSE(survivorHandle);
    scene().remove(zone);
    frames(1);
    EXPECT_EQ(world().colliderCount(), 0u);
  }
  EXPECT_EQ(errors(), 0u);
}

/// Counts trigger-left reports in a counter that outlives its scene.
class LeftCounter : public engine::Component {
 public:
  // Static, because the components are destroyed with their scene and the count is read
  // afterwards. Each pass must set it back to zero.
  static inline int count = 0;
  void onTriggerLeft(engine::Collider&) override { ++count; }
};
RAMPAGE_COMPONENT(LeftCounter) {}

/// Asks for the scene "Next" from inside a frame.
class NextSceneLoader : public engine::Component {
 public:
  void onFrame() override { runtime().loadScene("Next"); }
};
RAMPAGE_COMPONENT(NextSceneLoader) {}

TEST_F(TriggerReportsTest, LeavingASceneCallsNoComponentOfIt) {
  addScene("Next", [](engine::Scene&) {});
  for (bool duringAFrame : {false, true}) {
    SCOPED_TRACE(duringAFrame ? "during a frame" : "between frames");
    LeftCounter::count = 0;
    // Both sides of the overlap carry a counter, so a report to either one would be seen.
    triggerBox("Zone", {0, 0, 0}, {2, 2, 2}).object().addComponent<LeftCounter>();
    bodyBox("Mover", {0, 0, 0}, true).object().addComponent<LeftCounter>();
    frames(2);
    ASSERT_EQ(world().colliderCount(), 2u);
    if (duringAFrame) {
      // Added only after the overlap has settled, since it asks for the new scene in the first
      // frame it runs. This pass already starts in "Next", which the first pass loaded, and so
      // leaves that scene for itself.
      object("Loader").addComponent<NextSceneLoader>();
      frames(1);
    } else {
      ASSERT_TRUE(runtime().loadScene("Next"));
    }
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(LeftCounter::count, 0);
    frames(2);
  }
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
}  // namespace physics_testing
