// The level loader: what each mode, level and dinosaur switches on, and what it leaves alone.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/camera/camera_rig.h"
#include "engine/camera/minimap.h"
#include "game/gameplay/animation_loader.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

#include <map>

namespace gameplay_tests {
namespace {

using ::testing::UnorderedElementsAreArray;

// Checks what the level loader has done to the scene by the end of a level's first frame. Each row
// of kSetups gives a mode and level with the root, objects, HUD panels and start point expected
// for it, and one test walks all rows. The others vary one thing at a time: the dinosaur, a choice
// outside the rows, the testing override, or a reference broken through alterScene before the
// scene goes live. Those faults show the order of the set-up, since steps before the fault stay
// done and, where it stops the loader, later ones are missing.
struct SetupCase {
  int mode;
  int level;
  // Index of the child of /Levels, not the level number. City levels 1 to 7 use roots 0 to 6,
  // Jungle levels 1 and 2 have 7 and 8, and Jungle levels 3 to 7 share roots 2 to 6 with City.
  int root;
  // Children of /LevelObjects expected on. Jungle rows leave it empty, which means that none may
  // be on.
  std::vector<std::string> levelObjects;
  /// Visible HUD panels and their text elements.
  std::map<std::string, std::vector<std::string>> panels;
  // Index into /StartPoints. Each row has its own, so Jungle level 1 uses start7, at (70, 0, 0)
  // and turned 70 degrees.
  int startPoint;
};

// Counts from 1, as the object names do: "level4Boat" with 2 gives level4Boat1 and level4Boat2.
std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A panel missing from a row must be off. In City level 6 the boat panel is listed with the
// scene's own text, because the loader shows it without writing a count.
const std::vector<SetupCase> kSetups = {
    {1, 1, 0, numbered("level1Building", 3), {{"BuildingScore", {"0 / 1"}}}, 0},
    {1, 2, 1, numbered("level2Building", 2), {{"BuildingScore", {"0 / 1"}}, {"carScore", {"0 / 1"}}}, 1},
    {1, 3, 2, numbered("level3Building", 3), {{"BuildingScore", {"0 / 1"}}, {"carScore", {"0 / 2"}}}, 2},
    {1, 4, 3, numbered("level4Boat", 2), {{"boatScore", {"0 / 1"}}}, 3},
    {1,
     5,
     4,
     joined({numbered("level5Building", 5), numbered("level5Boat", 2)}),
     {{"BuildingScore", {"0 / 1"}}, {"boatScore", {"0 / 1"}}, {"carScore", {"0 / 1"}}},
     4},
    {1,
     6,
     5,
     joined({numbered("level6Building", 3), numbered("level6Tank", 3)}),
     {{"BuildingScore", {"0 / 3"}},
      {"boatScore", {"boatScore as in the scene"}},
      {"carScore", {"0 / 7"}},
      {"tankScore", {"0 / 3"}}},
     5},
    {1,
     7,
     6,
     joined({numbered("level7Building", 5), numbered("level7Tank", 3), numbered("level7Boat", 2)}),
     {{"BuildingScore", {"0 / 5"}}, {"boatScore", {"0 / 2"}}, {"carScore", {"0 / 10"}}, {"tankScore", {"0 / 3"}}},
     6},
    {2, 1, 7, {}, {{"animalScore", {"Stag", "0 / 1"}}}, 7},
    {2, 2, 8, {}, {{"animalScore", {"Zebra", "0 / 1"}}}, 8},
    {2, 3, 2, {}, {{"animalScore", {"Lion", "0 / 1"}}}, 9},
    {2, 4, 3, {}, {{"animalScore", {"Rhino", "0 / 2"}}}, 10},
    {2, 5, 4, {}, {{"animalScore", {"Elephant", "0 / 2"}}}, 11},
    {2, 6, 5, {}, {{"animalScore", {"Stag & Zebra", "0 / 7"}}}, 12},
    {2, 7, 6, {}, {{"animalScore", {"All Animals", "0 / 16"}}}, 13},
};

// Every counter panel of the HUD, so that the test can also check the ones a row does not name.
const std::vector<std::string> kPanels = {"BuildingScore", "carScore", "boatScore", "tankScore", "animalScore"};

class LevelSetup : public GameplayTest {
 protected:
  // Looks at direct children and their own flags only, so a child counts as on even when its
  // parent is off.
  std::vector<std::string> activeChildren(const std::string& path) {
    std::vector<std::string> names;
    for (auto* child : at(path).children()) {
      if (child->activeSelf()) names.push_back(child->name());
    }
    return names;
  }
};

TEST_F(LevelSetup, EveryModeAndLevelSwitchesOnItsRowAndNothingElse) {
  for (const SetupCase& c : kSetups) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
    startLevel(c.mode, c.level, 1);
    bool city = c.mode == 1;

    EXPECT_THAT(activeChildren("/Levels"), UnorderedElementsAreArray({"level" + std::to_string(c.root)}));
    EXPECT_EQ(isOn("/cityENV"), city);
    EXPECT_EQ(isOn("/jungelENV"), !city);
    EXPECT_THAT(activeChildren("/LevelObjects"), UnorderedElementsAreArray(c.levelObjects));
    for (const auto& name : kPanels) {
      auto expected = c.panels.find(name);
      // Uses the panel's own flag because the whole HUD is off behind the dialog, where isOn()
      // would be false for every panel.
      EXPECT_EQ(at("/HUD/" + name).activeSelf(), expected != c.panels.end()) << name;
      if (expected == c.panels.end()) continue;
      for (std::size_t i = 0; i < expected->second.size(); ++i) {
        EXPECT_EQ(textAt("/HUD/" + name, i), expected->second[i]) << name;
      }
    }
    auto& dinosaur = at("/Dinosaurs/dinosaur1");
    auto& start = at("/StartPoints/start" + std::to_string(c.startPoint));
    EXPECT_EQ(dinosaur.transform().position(), start.transform().position());
    // Compared with a tolerance, since the angle is read back from a rotation and may carry
    // rounding.
    EXPECT_NEAR(dinosaur.transform().eulerDegrees().y, start.transform().eulerDegrees().y, 1e-3);

    // Behind the objective dialog: the HUD and the mode's minimap object.
    EXPECT_FALSE(at("/HUD").activeSelf());
    EXPECT_EQ(at("/miniMapCanvas").activeSelf(), !city);
    EXPECT_EQ(at("/miniMapMain").activeSelf(), city);
    EXPECT_TRUE(isOn("/Dialog"));
  }
}

TEST_F(LevelSetup, EachDinosaurIsUsedWithItsCameraPreset) {
  for (int character = 1; character <= 5; ++character) {
    SCOPED_TRACE("dinosaur " + std::to_string(character));
    startLevel(1, 3, character);
    std::string chosen = "/Dinosaurs/dinosaur" + std::to_string(character);
    EXPECT_THAT(activeChildren("/Dinosaurs"), UnorderedElementsAreArray({"dinosaur" + std::to_string(character)}));
    // The chosen dinosaur has to reach three users: the animation loader gets its Model child,
    // while the camera and the minimap follow the root object.
    EXPECT_EQ(manager().AL->dinosaur.get(), &at(chosen + "/Model"));
    EXPECT_EQ(at("/Camera").getComponent<engine::CameraRig>()->target.get(), &at(chosen));
    EXPECT_EQ(at("/miniMap").getComponent<engine::Minimap>()->target.get(), &at(chosen));
    // Only the fifth dinosaur has a camera preset of its own; the other four share one. The loader
    // applies a preset by moving originalCameraPOS to it.
    std::string preset = character == 5 ? "/Camera/tRexCameraPOS" : "/Camera/forAllameraPOS";
    EXPECT_EQ(at("/Camera/originalCameraPOS").transform().position(), at(preset).transform().position());
    EXPECT_EQ(at(chosen).transform().position(), at("/StartPoints/start2").transform().position());
  }
}

// The level root is switched on before the dinosaur is looked up, so 0 and 6 stop the set-up right
// after that step. The HUD stays on because hiding it comes later.
TEST_F(LevelSetup, ADinosaurOutsideTheFiveGetsOnlyTheLevelRoot) {
  for (int character : {0, 6}) {
    SCOPED_TRACE("dinosaur " + std::to_string(character));
    startLevel(1, 4, character);
    EXPECT_THAT(activeChildren("/Levels"), UnorderedElementsAreArray({"level3"}));
    EXPECT_TRUE(activeChildren("/Dinosaurs").empty());
    EXPECT_TRUE(activeChildren("/LevelObjects").empty());
    EXPECT_FALSE(isOn("/cityENV"));
    EXPECT_FALSE(isOn("/HUD/boatScore"));
    EXPECT_FALSE(isOn("/Dialog"));
    EXPECT_TRUE(isOn("/HUD"));
    // Still at the origin, so no preset was copied.
    EXPECT_EQ(at("/Camera/originalCameraPOS").transform().position(), glm::vec3(0.0f));
    // City level 4's pre-steps are part of the level root's step.
    EXPECT_EQ(GameConstants::enemyTraffic, 2);
  }
}

TEST_F(LevelSetup, LevelsAndModesOutsideTheRowsLeaveTheSceneUntouched) {
  // Covers a level above and below the rows and a mode above and below them.
  for (auto [mode, level] : {std::pair{1, 8}, std::pair{2, 8}, std::pair{1, 0}, std::pair{3, 1}, std::pair{0, 3}}) {
    SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
    startLevel(mode, level, 2);
    EXPECT_TRUE(activeChildren("/Levels").empty());
    EXPECT_TRUE(activeChildren("/Dinosaurs").empty());
    EXPECT_FALSE(isOn("/Dialog"));
    EXPECT_TRUE(isOn("/HUD"));
    EXPECT_TRUE(isOn("/miniMapCanvas"));
    EXPECT_TRUE(isOn("/miniMapMain"));
    // A choice without a row is passed over silently and is not reported as a fault.
    EXPECT_EQ(errors(), 0u);
  }
}

TEST_F(LevelSetup, TestingOverrideWinsOverThePlayersChoiceForEveryoneStartingAfterIt) {
  alterScene = [](engine::Scene& s) {
    auto* lm = s.findComponent<LevelManager>(true);
    lm->levelTesting = true;
    lm->levelNum = 5;
    lm->activeCharacter = 2;
    lm->activeMode = 2;
  };
  // Asks for City level 1 with dinosaur 4. Everything checked below must instead show Jungle level
  // 5 with dinosaur 2, as set on the loader before the scene went live.
  startLevel(1, 1, 4);
  EXPECT_EQ(GameConstants::activeLevel, 5);
  EXPECT_EQ(GameConstants::activeCharacter, 2);
  EXPECT_EQ(GameConstants::activeMode, 2);
  EXPECT_TRUE(isOn("/Dinosaurs/dinosaur2"));
  EXPECT_TRUE(isOn("/jungelENV"));
  EXPECT_EQ(textAt("/HUD/animalScore", 0), "Elephant");
  EXPECT_EQ(textAt("/Dialog"), "Execute 2 Elephants in this jungle !!!!!");
  closeDialog();
  frames(1);
  // The tolerance leaves room for the time taken by the frames since the dialog closed.
  EXPECT_NEAR(timer().timeLeft, 120.0f, 0.1f);
}

TEST_F(LevelSetup, AMissingReferenceStopsTheSetUpAtTheStepThatNeedsIt) {
  // The minimap has no target to set: the dinosaur, environment, objects and counters before
  // that step stay done; the camera, HUD hiding and dialog after it are not reached.
  alterScene = [](engine::Scene& s) { s.findComponent<GamePlayManager>(true)->miniMap.reset(); };
  startLevel(1, 2, 3);
  EXPECT_TRUE(isOn("/Dinosaurs/dinosaur3"));
  EXPECT_TRUE(isOn("/cityENV"));
  EXPECT_EQ(textAt("/HUD/carScore"), "0 / 1");
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_TRUE(isOn("/HUD"));
  // One error names the empty field and the other the callback that it cut short.
  EXPECT_TRUE(log.contains("GamePlayManager.miniMap is empty", engine::LogLevel::Error));
  EXPECT_TRUE(log.contains("LevelManager.onStart", engine::LogLevel::Error));
}

TEST_F(LevelSetup, ShortArraysAndPanelsWithoutTextsAreFaultsNotCrashes) {
  // Twelve entries are indices 0 to 11, while Jungle level 7 needs 13. The dialog still opens, so
  // a missing start point does not end the set-up.
  alterScene = [](engine::Scene& s) { s.findComponent<LevelManager>(true)->startingPoints.resize(12); };
  startLevel(2, 7, 1);
  EXPECT_TRUE(isOn("/Dialog"));
  EXPECT_TRUE(log.contains("LevelManager.startingPoints has no entry 13", engine::LogLevel::Error));

  // Replaces the alteration above, so the start points are whole again. With the count's text
  // gone, the animal name is still written but the set-up ends there, before the dialog.
  alterScene = [](engine::Scene& s) { s.remove(*s.tryFind("/HUD/animalScore/Count")->getComponent<engine::Text>()); };
  startLevel(2, 1, 1);
  EXPECT_EQ(textAt("/HUD/animalScore"), "Stag");
  EXPECT_FALSE(isOn("/Dialog"));
  EXPECT_TRUE(log.contains("has 1 text element(s), needs 2", engine::LogLevel::Error));
}

// Closing the dialog brings back the HUD and the minimap canvas, but must not switch on
// miniMapMain, which belongs to City.
TEST_F(LevelSetup, JungleKeepsTheMinimapObjectOffAfterTheDialogCloses) {
  startLevel(2, 3, 1);
  closeDialog();
  frames(2);
  EXPECT_TRUE(isOn("/HUD"));
  EXPECT_TRUE(isOn("/miniMapCanvas"));
  EXPECT_FALSE(isOn("/miniMapMain"));
}

TEST_F(LevelSetup, AnimationLoaderRunsAndIdlesItsDinosaur) {
  startLevel(1, 1, 1);
  AnimationLoader& legs = *at("/Dinosaurs/dinosaur1/Model").getComponent<AnimationLoader>();
  // Pointed at its own model by hand, so the test does not depend on the loader, which hands the
  // chosen dinosaur to the manager's AL.
  legs.dinosaur.reset(&at("/Dinosaurs/dinosaur1/Model"));
  legs.run();
  EXPECT_TRUE(game::animatorOf(at("/Dinosaurs/dinosaur1/Model")).getBool("isRun"));
  legs.idle();
  EXPECT_FALSE(game::animatorOf(at("/Dinosaurs/dinosaur1/Model")).getBool("isRun"));
}

}  // namespace
}  // namespace gameplay_tests
