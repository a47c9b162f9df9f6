// The machines' joint clamp, by active character, and the drill switch.

#include "tests/support/test_game.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "game/npc/crane_animations.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

namespace npc_tests {
namespace {

using game::CraneAnimations;

// Builds one crane object with a separate child object for each joint field the clamp can touch,
// so a test can pose one part and see it corrected without disturbing the others. Parts are
// reached through pointers to members, which lets a table row name the joint it is about.
class CraneTest : public testing_support::TestGame {
 protected:
  CraneTest() {
    // The active character is static state that outlives a test, so it is put back before the
    // crane exists; otherwise the choice made by an earlier test would decide which machine is
    // clamped here.
    GameConstants::resetToInitialValues();
    auto& o = object("Crane");
    crane = &o.addComponent<CraneAnimations>();
    for (auto member :
         {&CraneAnimations::cutterMainBody, &CraneAnimations::cutterHand, &CraneAnimations::cutterTool,
          &CraneAnimations::hammerMainBody, &CraneAnimations::hammerHand, &CraneAnimations::hammerTool,
          &CraneAnimations::excavatorMainBody, &CraneAnimations::excavatorHand, &CraneAnimations::excavatorTool,
          &CraneAnimations::excavatorScoop, &CraneAnimations::truckBasket}) {
      (crane->*member).reset(&object("part" + std::to_string(parts++), &o));
    }
    // The drill is an object of its own rather than a child of the crane, and it needs an Animator
    // because the drill switch shows only as a bool there.
    crane->drill.reset(&object("Drill"));
    crane->drill->addComponent<engine::Animator>();
  }
  // Angles come back in the 0 to 360 form, so a part placed at -90 is read as 270. Expected values
  // have to be written that way.
  glm::vec3 pose(engine::ObjectHandle CraneAnimations::*part) {
    return (crane->*part)->transform().localEulerDegrees();
  }
  void place(engine::ObjectHandle CraneAnimations::*part, glm::vec3 degrees) {
    (crane->*part)->transform().setLocalEulerDegrees(degrees);
  }
  CraneAnimations* crane = nullptr;
  int parts = 0;
};

TEST_F(CraneTest, TheChosenMachinesJointsAreClampedIntoTheirRanges) {
  struct Case {
    const char* what;
    int character;
    engine::ObjectHandle CraneAnimations::*part;
    glm::vec3 placed;
    glm::vec3 held;
  };
  using C = CraneAnimations;
  // The rows share one crane, and each poses its part afresh before its frame, so the order of
  // rows does not matter. A reading of 350 lies above the cutter arm's maximum of 100 and ends
  // there, although the minimum of 2 is nearer as an angle. The basket is placed with yaw 0 and
  // still ends at 270.
  const Case cases[] = {
      {"cutter arm above its range", 1, &C::cutterMainBody, {0, 0, 120}, {0, 0, 100}},
      {"cutter arm below its range", 1, &C::cutterMainBody, {0, 0, 1}, {0, 0, 2}},
      {"-10 reads 350 and goes to the maximum", 1, &C::cutterMainBody, {0, 0, -10}, {0, 0, 100}},
      {"tilted about another axis is straightened", 1, &C::cutterMainBody, {15, 0, 40}, {0, 0, 40}},
      {"cutter hand", 1, &C::cutterHand, {20, 0, 0}, {50, 0, 0}},
      {"hammer hand about y", 2, &C::hammerHand, {0, 60, 0}, {0, 45, 0}},
      {"excavator boom", 3, &C::excavatorMainBody, {0, 0, 140}, {0, 0, 130}},
      {"excavator bucket", 3, &C::excavatorScoop, {1, 0, 0}, {2, 0, 0}},
      {"truck basket keeps its yaw of -90", 4, &C::truckBasket, {0, 0, 120}, {0, 270, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameConstants::activeCharacter = c.character;
    place(c.part, c.placed);
    frames(1);
    glm::vec3 held = pose(c.part);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(held[axis], c.held[axis], 1e-2f) << "axis " << axis;
  }
}

TEST_F(CraneTest, OnlyTheChosenMachineMoves) {
  place(&CraneAnimations::cutterMainBody, {0, 0, 120});
  place(&CraneAnimations::truckBasket, {0, 0, 120});
  // 120 lies outside the range of both parts, so it survives only if neither clamp runs.
  // Characters 5 and 0 pick neither machine, and 2 picks the hammer, whose clamp must leave the
  // cutter and the truck alone.
  for (int character : {5, 0, 2}) {
    GameConstants::activeCharacter = character;
    frames(1);
    EXPECT_NEAR(pose(&CraneAnimations::cutterMainBody).z, 120.0f, 1e-2f) << character;
    EXPECT_NEAR(pose(&CraneAnimations::truckBasket).z, 120.0f, 1e-2f) << character;
  }
}

TEST_F(CraneTest, ARotationValueTurnsThePartBeforeTheClamp) {
  GameConstants::activeCharacter = 1;
  place(&CraneAnimations::cutterMainBody, {0, 0, 50});
  crane->bodyRotationVal = 2.0f;  // 10 degrees a frame at the turn factor of 5
  frames(3);
  // Three frames of 10 degrees take the arm from 50 to 80, still inside its range. Five more would
  // reach 130, so the second check sees the clamp holding it at 100 while the rotation value is
  // still set.
  EXPECT_NEAR(pose(&CraneAnimations::cutterMainBody).z, 80.0f, 1e-2f);
  frames(5);
  EXPECT_NEAR(pose(&CraneAnimations::cutterMainBody).z, 100.0f, 1e-2f);
}

TEST_F(CraneTest, TheDrillKeepsTheLastValueSet) {
  auto& animator = *crane->drill->getComponent<engine::Animator>();
  crane->playDrill(true);
  EXPECT_TRUE(animator.getBool("isTrue"));
  crane->playDrill(false);
  EXPECT_FALSE(animator.getBool("isTrue"));
  // The flag is false at this point, so a playCytter that also switched the drill on would show
  // here.
  crane->playCytter(true);
  EXPECT_FALSE(animator.getBool("isTrue"));
}

}  // namespace
}  // namespace npc_tests
