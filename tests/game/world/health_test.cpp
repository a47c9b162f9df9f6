// The dinosaur's health: damaging volumes the dinosaur walks into through the physics world,
// and the five icons that follow the hit count.

#include "tests/game/world/world_fixture.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/character_motor.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/state/game_constants.h"
#include "game/world/hit_count_watch.h"
#include "game/world/players_health.h"
#include "game/world/user_health.h"

#include <gtest/gtest.h>

namespace world_tests {
namespace {

using game::PlayersHealth;

// Sets up a full bar from 0 to 100 as the manager's health bar. The tests read damage straight
// from its value.
class HealthTest : public WorldTest {
 protected:
  HealthTest() {
    bar_ = &object("healthBar").addComponent<engine::Slider>();
    bar_->setRange(0.0f, 100.0f);
    bar_->setValue(100.0f);
    gpm().healthBar.reset(bar_);
  }
  // The object is named "Fire" in each case; it is the tag that decides whether it hurts. It is
  // activated only after the tag, the trigger and the amount are in place.
  PlayersHealth& volume(const std::string& tag, float hitAmount = 5.0f) {
    auto& o = object("Fire", nullptr, false);
    o.setTag(tag);
    o.transform().setPosition({0.0f, 1.0f, 5.0f});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4.0f, 2.0f, 2.0f};
    auto& hurt = o.addComponent<PlayersHealth>();
    hurt.gpm.reset(&gpm());
    hurt.hitAmount = hitAmount;
    o.setActive(true);
    return hurt;
  }
  // Into the volume and out the far side, then back through it.
  void walkThrough(float z) {
    // Picks the direction from the side on which the dinosaur stands, so the same call serves both
    // ways. The walk stops within 0.3 of `z`, not at an exact position, since movement comes in
    // steps.
    auto* body = &dinosaurBody();
    walk({0.0f, 0.0f, z > body->transform().position().z ? 1.0f : -1.0f}, 4.0,
         [&] { return std::abs(body->transform().position().z - z) < 0.3f; });
  }
  engine::Slider* bar_ = nullptr;
};

TEST_F(HealthTest, EachWalkInLowersTheBarOnceDownToItsMinimumAndTheLevelGoesOn) {
  walker({0.0f, 0.0f, 0.0f});
  volume("Action", 5.0f);
  frames(2);
  const struct {
    float walkTo;
    float bar;
  } steps[] = {{3.0f, 100.0f}, {9.0f, 95.0f}, {1.0f, 90.0f}, {9.0f, 85.0f}};
  // The volume is centred at z = 5. Walking to 3 stops short of it and costs nothing; 9, 1 and 9
  // each cross it once and cost 5, giving 95, 90 and 85. A crossing lasts many frames but is
  // charged only on the way in.
  for (const auto& step : steps) {
    walkThrough(step.walkTo);
    EXPECT_FLOAT_EQ(bar_->value(), step.bar) << "after walking to z = " << step.walkTo;
  }
  // 3 - 5 would be -2, so this crossing shows that the value stops at 0.
  bar_->setValue(3.0f);
  walkThrough(1.0f);
  EXPECT_FLOAT_EQ(bar_->value(), 0.0f) << "stops at the bar's minimum";
  // Leaves time for a delayed failure to appear: an empty bar alone does not end the level.
  seconds(3.0);
  EXPECT_FALSE(GameConstants::isLevelFail);
  EXPECT_FALSE(gpm().levelFailPanel->activeSelf());
  EXPECT_FALSE(gpm().adCheck);
}

TEST_F(HealthTest, OnlyTheDinosaursBodyInAnActionVolumeHurts) {
  struct Case {
    std::string volumeTag;
    engine::SceneObject* who;
    float bar;
  };
  auto& truck = object("Truck");
  truck.setTag("traffic");
  auto& truckBox = truck.addComponent<engine::BoxCollider>();
  auto& attack = attackVolume().addComponent<engine::BoxCollider>();
  attack.isTrigger = true;
  auto& body = *animatedModel().getComponent<engine::BoxCollider>();
  // Only the first row has both the right volume and the right visitor, and drops by 5. Each other
  // row changes one of the two and must leave the bar full.
  const Case cases[] = {
      {"Action", &animatedModel(), 95.0f},
      {"Action", &attackVolume(), 100.0f},
      {"Action", &truck, 100.0f},
      {"Untagged", &animatedModel(), 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volumeTag + " touched by " + c.who->name());
    bar_->setValue(100.0f);
    PlayersHealth& hurt = volume(c.volumeTag);
    // Each visitor has its own box, and the casts give the branches the common type Collider&. The
    // dinosaur's box is the one on the animated model.
    engine::Collider& collider = c.who == &truck            ? static_cast<engine::Collider&>(truckBox)
                                 : c.who == &attackVolume() ? static_cast<engine::Collider&>(attack)
                                                            : static_cast<engine::Collider&>(body);
    hurt.onTriggerEntered(collider);
    EXPECT_FLOAT_EQ(bar_->value(), c.bar);
    // Takes the volume away at once so that volumes do not pile up over the cases; `hurt` must not
    // be used after this.
    scene().removeNow(hurt.object());
  }
}

// Five icons under one HUD object, assigned through a table of member pointers so that health1 to
// health5 can be filled in a loop.
class HealthIconsTest : public WorldTest {
 protected:
  HealthIconsTest() {
    auto& hud = object("Icons");
    icons_ = &hud.addComponent<game::UserHealth>();
    engine::ObjectHandle game::UserHealth::*fields[] = {&game::UserHealth::health1, &game::UserHealth::health2,
                                                        &game::UserHealth::health3, &game::UserHealth::health4,
                                                        &game::UserHealth::health5};
    for (int i = 0; i < 5; ++i)
      icons_->*fields[i] = engine::ObjectHandle(&object("health" + std::to_string(i + 1), &hud));
  }
  // One character per icon with health1 on the left: "1111-" means that only health5 is hidden.
  std::string shown() {
    std::string out;
    for (auto* icon : {&icons_->health1, &icons_->health2, &icons_->health3, &icons_->health4, &icons_->health5})
      out += (*icon)->activeSelf() ? '1' : '-';
    return out;
  }
  game::UserHealth* icons_ = nullptr;
};

// Count n hides icon 6 - n: 1 hides health5, 3 hides health3 and 5 hides health1. Jumping from 1
// to 3 leaves health4 lit, because skipped counts are not made up for. Counts outside 1 to 5 hide
// nothing, and returning to 0 brings nothing back.
TEST_F(HealthIconsTest, EachHitCountHidesItsOwnIconAndNoneComesBack) {
  const struct {
    int hitCount;
    std::string shown;
  } steps[] = {{0, "11111"}, {1, "1111-"},  {1, "1111-"}, {3, "11-1-"}, {2, "11---"},
               {6, "11---"}, {-1, "11---"}, {5, "-1---"}, {4, "-----"}, {0, "-----"}};
  for (const auto& step : steps) {
    GameConstants::hitCount = step.hitCount;
    icons_->changeHealth();
    EXPECT_EQ(shown(), step.shown) << "hitCount " << step.hitCount;
  }
}

// Here no one calls changeHealth() directly. The watch notices the new count and runs the bound
// operation, which is found by component and operation name, so renaming either breaks the link.
TEST_F(HealthIconsTest, TheHudFollowsTheHitCountAsItChanges) {
  auto& watch = object("Watch", nullptr, false).addComponent<game::HitCountWatch>();
  engine::OperationBinding binding;
  binding.target.reset(&icons_->object());
  binding.component = "UserHealth";
  binding.operation = "changeHealth";
  watch.changed.push_back(binding);
  // Activated only once the binding is in the list, so the watch starts with its listener in
  // place.
  watch.object().setActive(true);
  frames(2);
  EXPECT_EQ(shown(), "11111");
  GameConstants::hitCount = 1;
  frames(1);
  EXPECT_EQ(shown(), "1111-");
  GameConstants::hitCount = 2;
  frames(1);
  // health5 stays hidden from the first hit and health4 joins it, so counting up one by one
  // empties the row from the right.
  EXPECT_EQ(shown(), "111--");
}

}  // namespace
}  // namespace world_tests
