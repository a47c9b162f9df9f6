// The campaign's last levels: levels 8-10 set up by FinalLevels with the loader's own steps,
// in the City for both modes, and the closing screen past level 10.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/camera/camera_rig.h"
#include "engine/ui/button.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/final_levels.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

namespace gameplay_tests {
namespace {

using game::FinalLevels;

// Extends the standard scene with a FinalLevels component, its level roots, start points and
// closing screen. The additions go through alterScene, so each load of the scene builds them anew;
// a test that assigns its own alterScene would lose them.
class FinalLevelsTest : public GameplayTest {
 protected:
  FinalLevelsTest() {
    alterScene = [](engine::Scene& s) {
      auto& gpm = *s.findComponent<GamePlayManager>(true);
      // Sits on the manager's own object, /Managers, which is the path the closing screen's button
      // uses to reach it.
      auto& finals = gpm.object().addComponent<FinalLevels>();
      finals.gpm.reset(&gpm);
      auto& roots = s.createObject("FinalRoots");
      auto& starts = s.createObject("FinalStarts");
      // Both lists are filled in level order, so index 0 belongs to level 8. Each start differs in
      // place and yaw: level 8 lies at z -800 turned by 40 degrees, level 10 at z -1000 turned by
      // 50.
      for (int level = 8; level <= 10; ++level) {
        finals.levels.emplace_back(&s.createObject("level" + std::to_string(level), &roots, false));
        auto& start = s.createObject("start" + std::to_string(level), &starts);
        start.transform().setPosition({0.0f, 2.0f, -100.0f * level});
        start.transform().setEulerDegrees({0.0f, 5.0f * level, 0.0f});
        finals.startingPoints.emplace_back(&start);
      }
      auto& closing = s.createObject("ClosingScreen", nullptr, false);
      // The button names its target by path, component and operation, so renaming one of them
      // breaks the binding without a compile error.
      engine::OperationBinding leave;
      leave.targetPath = "/Managers";
      leave.component = "FinalLevels";
      leave.operation = "toMainMenu";
      s.createObject("mainMenuButton", &closing).addComponent<engine::Button>().onClick.push_back(leave);
      finals.closingScreen.reset(&closing);
    };
  }
  // Covers the loader's nine roots, level0 to level8. FinalRoots has a level8 too, so the full
  // path is what keeps the two apart.
  bool anyLoaderRootOn() {
    for (int i = 0; i < 9; ++i) {
      if (isOn("/Levels/level" + std::to_string(i))) return true;
    }
    return false;
  }
};

TEST_F(FinalLevelsTest, LevelsEightToTenAreCityLevelsInBothModesSetUpAsTheLoaderDoes) {
  for (int mode : {1, 2}) {
    for (int level = 8; level <= 10; ++level) {
      // Two dinosaurs are enough to cover both camera positions: 5 uses the T. rex one and 2 the
      // common one.
      for (int character : {2, 5}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << level << " dinosaur " << character);
        startLevel(mode, level, character);
        const std::string dinosaur = "/Dinosaurs/dinosaur" + std::to_string(character);
        for (int other = 8; other <= 10; ++other)
          EXPECT_EQ(isOn("/FinalRoots/level" + std::to_string(other)), other == level);
        EXPECT_FALSE(anyLoaderRootOn());
        for (int d = 1; d <= 5; ++d) EXPECT_EQ(isOn("/Dinosaurs/dinosaur" + std::to_string(d)), d == character);
        EXPECT_TRUE(isOn("/cityENV"));
        EXPECT_FALSE(isOn("/jungelENV"));
        EXPECT_EQ(manager().AL->dinosaur.get(), &at(dinosaur + "/Model"));
        EXPECT_EQ(at("/Camera").getComponent<engine::CameraRig>()->target.get(), &at(dinosaur));
        // The scene builder gives originalCameraPOS no position of its own, so a match shows that
        // the level's set-up placed it.
        EXPECT_EQ(at("/Camera/originalCameraPOS").transform().position(),
                  at(character == 5 ? "/Camera/tRexCameraPOS" : "/Camera/forAllameraPOS").transform().position());
        EXPECT_FALSE(isOn("/HUD"));
        EXPECT_FALSE(isOn("/miniMapCanvas"));
        EXPECT_TRUE(isOn("/miniMapMain")) << "the City's minimap, in both modes";
        EXPECT_TRUE(isOn("/Dialog"));
        const auto& start = at("/FinalStarts/start" + std::to_string(level)).transform();
        EXPECT_EQ(at(dinosaur).transform().position(), start.position());
        // Compared as Euler angles in radians with a small tolerance, since the rotation was
        // converted from degrees. Yaws of 40 to 50 degrees stay well away from the wrap-around.
        EXPECT_LT(glm::length(glm::vec3(glm::eulerAngles(at(dinosaur).transform().rotation()) -
                                        glm::eulerAngles(start.rotation()))),
                  1e-4f);
        EXPECT_FALSE(isOn("/ClosingScreen"));
        closeDialog();
        EXPECT_TRUE(isOn("/HUD"));
        EXPECT_TRUE(isOn("/miniMapCanvas"));
      }
    }
  }
  // Read once after all twelve loads: 2 modes, 3 levels and 2 dinosaurs.
  EXPECT_EQ(errors(), 0u) << log.joined();
}

TEST_F(FinalLevelsTest, TheLoadersLevelsAndOtherModesAreNotItsBusiness) {
  // Two levels below 8, one in each mode, then a level 9 and a level 11 in modes other than 1 and
  // 2. The last shows that a level past 10 is not enough for the closing screen.
  const struct { int mode, level, character; } cases[] = {{1, 3, 1}, {2, 7, 5}, {3, 9, 1}, {0, 11, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    startLevel(c.mode, c.level, c.character);
    for (int level = 8; level <= 10; ++level) EXPECT_FALSE(isOn("/FinalRoots/level" + std::to_string(level)));
    EXPECT_FALSE(isOn("/ClosingScreen"));
  }
}

TEST_F(FinalLevelsTest, ADinosaurOutsideTheFiveGetsOnlyTheLevelRoot) {
  // Character 6 has no object in the scene. The level's root comes on regardless, while the
  // environment and the dialog stay off.
  startLevel(1, 9, 6);
  EXPECT_TRUE(isOn("/FinalRoots/level9"));
  for (int d = 1; d <= 5; ++d) EXPECT_FALSE(isOn("/Dinosaurs/dinosaur" + std::to_string(d)));
  EXPECT_FALSE(isOn("/cityENV"));
  EXPECT_FALSE(isOn("/Dialog"));
}

TEST_F(FinalLevelsTest, PastTheLastLevelTheClosingScreenLeadsToTheMainMenu) {
  for (int level : {11, 12}) {
    SCOPED_TRACE(level);
    startLevel(2, level, 1);
    EXPECT_TRUE(isOn("/ClosingScreen"));
    EXPECT_FALSE(isOn("/HUD")) << "no countdown behind it";
    EXPECT_FALSE(isOn("/miniMapCanvas"));
    for (int d = 1; d <= 5; ++d) EXPECT_FALSE(isOn("/Dinosaurs/dinosaur" + std::to_string(d)));
    EXPECT_FALSE(anyLoaderRootOn());
    // Together with the next wait this brackets the 12 s: still in the level scene at 11.5 s, in
    // the menu at 12.5 s.
    seconds(11.5);
    EXPECT_EQ(scene().name(), "GamePlay");
    seconds(1.0);
    EXPECT_EQ(scene().name(), "MainMenu") << "after its 12 s";
  }
  // The loop ended in the main menu, so the level has to be loaded again before its button can be
  // pressed.
  startLevel(1, 11, 1);
  at("/ClosingScreen/mainMenuButton").getComponent<engine::Button>()->press();
  frames(1);
  EXPECT_EQ(scene().name(), "MainMenu") << "at once from its button";
}

TEST_F(FinalLevelsTest, CompletingLevelTenGoesOnToTheClosingScreen) {
  // Level 10 is the highest one unlocked, so completing it must raise the stored value to 11.
  store().setInt("cityUnlockedLevels", 10);
  startLevel(1, 10, 1);
  closeDialog();
  manager().LevelComplete();
  EXPECT_EQ(GameConstants::activeLevel, 11);
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 11);
  // LevelComplete has already moved activeLevel to 11, so leaving the level this way opens the
  // closing screen.
  manager().gotoLevelSelection();
  frames(1);
  EXPECT_TRUE(isOn("/ClosingScreen"));
}

}  // namespace
}  // namespace gameplay_tests
