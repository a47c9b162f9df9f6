// The objective dialog: its texts, and what each way of closing it brings back.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/animation/animator.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/objective_texts.h"

#include <gtest/gtest.h>

namespace gameplay_tests {
namespace {

// Compares the texts character by character, uneven spacing and exclamation marks included, so
// tidying a text on one side only makes this fail.
TEST(ObjectiveTexts, EveryRowReadsExactlyAsPlayersKnowIt) {
  const char* terrorists =
      "Kill Total 7 Terrorists, 2 terrorists are on one building, 2 terrorists are on next building and 3 "
      "terrorists are guarding their boss car !";
  const char* escape = "Escape From the Main Gate, Knock Out Any Terrorist in Your Way!";
  const char* berserk = "Your Hero has Gone Berserk! Kill 5 Public Civilians!";
  const char* city[] = {
      "Destroy Assembly Building in the city !!",
      "Destroy city Mall Plaza and destroy 1 Car in the city !!",
      "Destroy 1 Building and destroy 2 Cars in the city !!",
      "Destroy 1 Boat in the city Lake!!!!",
      "Destroy 1 Building ,Destroy 1 Car and Destroy 1 Boat in the city !!",
      "Destroy 3 Buildings ,Destroy 3 Tanks and Destroy 7 Cars in the city !!",
      "Destroy 5 Buildings ,Destroy 3 Tanks, Destroy 10 Cars and Destroy 2 Boats in the city !!",
      terrorists,
      escape,
      berserk,
  };
  const char* jungle[] = {
      "Execute 1 Stags in this jungle !!",
      "Execute 1 Zebras in this jungle !! !",
      "Execute 1 Lions in this jungle !!",
      "Execute 2 Rhinos in this jungle !!",
      "Execute 2 Elephants in this jungle !!!!!",
      "Execute 2 Stags & Zebras in this jungle !!",
      "Execute All Animals in this jungle !!",
      terrorists,
      escape,
      berserk,
  };
  // Levels count from 1 and the arrays from 0: level 8 reads index 7, the terrorist text, which
  // both modes share along with levels 9 and 10.
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(game::objectiveTextFor(1, level), city[level - 1]) << level;
    EXPECT_EQ(game::objectiveTextFor(2, level), jungle[level - 1]) << level;
  }
  // A level or mode outside the table yields an empty result and no substitute text, which lets
  // the dialog keep what it already shows.
  EXPECT_FALSE(game::objectiveTextFor(1, 11));
  EXPECT_FALSE(game::objectiveTextFor(2, 0));
  EXPECT_FALSE(game::objectiveTextFor(3, 1));
}

class Dialog : public GameplayTest {
 protected:
  DialogScript& dialog() { return *manager().dialogScript; }
  // Reads the flag that starts the closing animation. The Animator is dereferenced unchecked, so
  // this cannot be used in a test that has removed it.
  bool shrinking() { return at("/Dialog/Box").getComponent<engine::Animator>()->getBool("complete"); }
};

TEST_F(Dialog, TheLevelStartShowsItsObjectiveAndAnUnknownOneKeepsTheScenesText) {
  startLevel(2, 2);
  EXPECT_EQ(textAt("/Dialog"), "Execute 1 Zebras in this jungle !! !");

  // Level 8 sets nothing up; a scripted sequence showing the box gets the terrorist text.
  startLevel(2, 8);
  at("/Dialog").setActive(true);
  frames(1);
  // Mode 2 was loaded, but the row of mode 1 serves for the comparison because level 8 has the
  // same text in both.
  EXPECT_EQ(textAt("/Dialog"), *game::objectiveTextFor(1, 8));

  // Mode 3 has no row in the table, so the text written by the scene builder must survive the
  // dialog being shown.
  startLevel(3, 8);
  at("/Dialog").setActive(true);
  frames(1);
  EXPECT_EQ(textAt("/Dialog"), "objective as in the scene");
}

TEST_F(Dialog, ClosingTheBoxBringsBackTheHudAndTheMinimap) {
  startLevel(1, 3);
  EXPECT_FALSE(isOn("/HUD"));
  EXPECT_FALSE(isOn("/miniMapCanvas"));
  dialog().hideObjBox();
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_TRUE(isOn("/HUD"));
  EXPECT_TRUE(isOn("/miniMapCanvas"));

  // Showing the box again replaces its text and hides the HUD a second time.
  dialog().showObjBox("Now extinguish the city shop");
  EXPECT_TRUE(isOn("/Dialog"));
  EXPECT_FALSE(isOn("/HUD"));
  EXPECT_EQ(textAt("/Dialog"), "Now extinguish the city shop");
}

TEST_F(Dialog, TheSelfClosingFormShrinksAfter3_5sAndBringsBackOnlyTheHud1_2sLater) {
  startLevel(1, 3);
  dialog().hideObjBox();
  // hideObjBox has just switched the minimap on. It goes off here so that the last check can tell
  // whether the self-closing form touches it.
  at("/miniMapCanvas").setActive(false);  // as a panel left it
  dialog().scaleUp("Bring the truck to the depot");
  EXPECT_TRUE(isOn("/Dialog"));
  EXPECT_FALSE(isOn("/HUD"));
  EXPECT_EQ(textAt("/Dialog"), "Bring the truck to the depot");
  EXPECT_FALSE(shrinking());

  manager().pauseGame();
  // Ten paused seconds exceed the 4.7 s the box needs to close, so a delay that ran on through the
  // pause would be noticed.
  seconds(10.0);
  manager().resumeGame();
  // Repeated so that the final check depends on the closing alone, whatever resuming does to the
  // minimap.
  at("/miniMapCanvas").setActive(false);
  EXPECT_FALSE(shrinking());

  // The full 3.5 s are still to run, since no game time passed between scaleUp and the pause.
  seconds(3.5);
  EXPECT_TRUE(shrinking());
  EXPECT_TRUE(isOn("/Dialog"));
  seconds(1.2);
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_TRUE(isOn("/HUD"));
  EXPECT_FALSE(isOn("/miniMapCanvas"));
}

TEST_F(Dialog, ABoxWithoutItsAnimatorStillClosesOnTime) {
  // Has to be assigned before startLevel, because the scene builder applies it while the scene
  // loads.
  alterScene = [](engine::Scene& s) { s.remove(*s.tryFind("/Dialog/Box")->getComponent<engine::Animator>()); };
  startLevel(1, 1);
  dialog().hideObjBox();
  // Called directly, so the fault reaches the test. The closing must be scheduled all the same,
  // which the checks after the wait prove.
  EXPECT_THROW(dialog().scaleUp("Hurry"), engine::ContentFault);  // a scene binding logs it
  // Just past the 3.5 + 1.2 = 4.7 s that the box takes to shrink and close.
  seconds(4.8);
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_TRUE(isOn("/HUD"));
  // The delayed scaleDown meets the missing Animator as well, but there the fault ends up in the
  // log and the closing goes on.
  EXPECT_TRUE(log.contains("delayed call scaleDown: the dialog /Dialog has no Animator", engine::LogLevel::Error));
}

}  // namespace
}  // namespace gameplay_tests
