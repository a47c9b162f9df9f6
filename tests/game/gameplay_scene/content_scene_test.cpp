// The real gameplay scene, content/scenes/GamePlay.json, loaded and played as the game does.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/core/scene_files.h"
#include "engine/ui/button.h"
#include "game/gameplay/dialog_script.h"
#include "game/state/game_constants.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace gameplay_tests {
namespace {

// Swaps the scene source for the shipped content files, so that startLevel and loadScene read the
// real scene. Tests then check it at rest, as set up for different levels, and when played through
// its buttons. Objects are found by path, so renaming or moving one in the content breaks the
// tests that name it.
class ContentScene : public GameplayTest {
 protected:
  ContentScene() {
    auto files = std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR);
    // The address is taken before the move, since the runtime owns the files from then on and
    // `files_` only borrows them.
    files_ = files.get();
    runtime().setSceneSource(std::move(files));
  }
  // Presses the Button component itself, so whatever the scene bound to it runs, but no pointer
  // position is involved. A failed ASSERT leaves only this helper; the calling test carries on.
  void click(const std::string& path) {
    auto* button = at(path).getComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->press()) << path;
  }

  /// The dinosaur was put on the start point; its motor may have settled it on the ground since.
  void expectStandsAt(const std::string& dinosaur, const std::string& start) {
    glm::vec3 offset = at(dinosaur).transform().position() - at(start).transform().position();
    EXPECT_LT(glm::length(offset), 0.05f) << dinosaur << " stands " << glm::length(offset) << " from " << start;
    // Only the heading is compared, not pitch or roll.
    EXPECT_NEAR(at(dinosaur).transform().eulerDegrees().y, at(start).transform().eulerDegrees().y, 0.5f);
  }

  engine::SceneFiles* files_;
};

TEST_F(ContentScene, LoadsWithoutAFault) {
  EXPECT_THAT(files_->check(runtime(), "GamePlay"), ::testing::IsEmpty());
  ASSERT_TRUE(runtime().loadScene("GamePlay"));
  EXPECT_EQ(errors(), 0u);
}

TEST_F(ContentScene, EverythingTheLoaderSwitchesOnStartsOff) {
  ASSERT_TRUE(runtime().loadScene("GamePlay"));
  GamePlayManager& gpm = manager();
  LevelManager& lm = loader();
  // Collects what has to be off when the scene loads: the dinosaurs, both environments, the score
  // counters, the dialog and the panels, then the level roots and the level objects added below.
  std::vector<engine::SceneObject*> switched = {
      gpm.dinosaur1.get(),         gpm.dinosaur2.get(),  gpm.dinosaur3.get(),      gpm.dinosaur4.get(),
      gpm.dinosaur5.get(),         gpm.cityENV.get(),    gpm.jungelENV.get(),      gpm.BuildingScore.get(),
      gpm.carScore.get(),          gpm.boatScore.get(),  gpm.tankScore.get(),      gpm.animalScore.get(),
      &gpm.dialogScript->object(), gpm.pausePanel.get(), gpm.levelFailPanel.get(), gpm.levelCompletePanel.get(),
      gpm.confirmPanel.get(),      gpm.rateUsPanel.get()};
  ASSERT_EQ(lm.levels.size(), 9u);
  ASSERT_EQ(lm.startingPoints.size(), 14u);
  for (const auto& root : lm.levels) switched.push_back(root.get());
  // The level objects are looked up by name twice, once in the scene and once as a field of
  // LevelManager. Comparing the field's value with the object's path catches a reference that
  // points to a neighbour, such as two buildings swapped.
  const auto& loaderFields = engine::TypeRegistry::global().require<LevelManager>();
  for (const auto& name : levelObjectNames()) {
    engine::SceneObject* object = scene().tryFind(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(loaderFields.field(name)->read(lm), object->path()) << name;  // each field holds its own object
    switched.push_back(object);
  }
  for (engine::SceneObject* object : switched) {
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->activeSelf()) << object->path();
  }
  // The hit box is reached by position, not by name: the model must be the dinosaur's first child,
  // and the hit box the model's first child. An object inserted ahead of either fails here.
  for (engine::SceneObject* dinosaur : {gpm.dinosaur1.get(), gpm.dinosaur5.get()}) {
    engine::SceneObject* model = dinosaur->child(0);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->child(0), nullptr);
    EXPECT_EQ(model->child(0)->tag(), "Hit");
    EXPECT_EQ(model->child(0)->name(), "hitBox");
    EXPECT_FALSE(model->child(0)->activeSelf());
  }
}

TEST_F(ContentScene, EveryButtonIsBoundToAnOperationThatExists) {
  ASSERT_TRUE(runtime().loadScene("GamePlay"));
  std::size_t buttons = 0;
  scene().forEachObject([&](engine::SceneObject& object) {
    auto* button = object.getComponent<engine::Button>();
    if (button == nullptr) return;
    ++buttons;
    EXPECT_FALSE(button->onClick.empty()) << object.path() << " does nothing";
  });
  // Pause, attack, three on the pause panel, three on the fail panel, two on the confirm
  // panel, three on the complete panel, two on the rate panel, the dialog's Play.
  EXPECT_GE(buttons, 16u);
}

TEST_F(ContentScene, SetsUpLevelsEndToEnd) {
  // The arguments are mode, level and dinosaur, so this is City level 3 with dinosaur 5.
  startLevel(1, 3, 5);
  EXPECT_TRUE(isOn("/Levels/Level3/level3Building2"));
  EXPECT_TRUE(isOn("/cityENV"));
  EXPECT_EQ(textAt("/HUD/BuildingScore"), "0 / 1");
  EXPECT_EQ(textAt("/HUD/carScore"), "0 / 2");
  // Placed while the rig stood at the origin: the preset is the camera's offset in the rig.
  EXPECT_EQ(at("/mainCam/MainCamera").transform().localPosition(),
            at("/CameraPresets/tRexCameraPOS").transform().position());
  expectStandsAt("/Dinosaurs/dinosaur5", "/StartPoints/City3");
  EXPECT_EQ(textAt("/Dialog"), "Destroy 1 Building and destroy 2 Cars in the city !!");
  // The HUD stays hidden while the objective dialog is open.
  EXPECT_FALSE(isOn("/HUD"));

  startLevel(1, 4, 2);
  // Nothing has been hit yet: the setup of this level itself puts the traffic count at 2 and hides
  // the car counter.
  EXPECT_EQ(GameConstants::enemyTraffic, 2);
  EXPECT_TRUE(isOn("/Levels/Level4/level4Boat1"));
  EXPECT_FALSE(at("/HUD/carScore").activeSelf());
  EXPECT_EQ(textAt("/HUD/boatScore"), "0 / 1");

  startLevel(1, 6, 1);
  // The counter is shown here too, but with words in place of figures.
  EXPECT_TRUE(at("/HUD/boatScore").activeSelf());
  EXPECT_EQ(textAt("/HUD/boatScore"), "No boats");

  startLevel(2, 7, 3);
  EXPECT_TRUE(isOn("/Levels/Level7"));
  // In the Jungle this root is switched on with its building left off, as the targets are animals.
  // The animal counter has two texts: index 0 names the prey and index 1 counts it.
  EXPECT_FALSE(at("/Levels/Level7/level7Building1").activeSelf());
  EXPECT_TRUE(isOn("/jungelENV"));
  EXPECT_EQ(textAt("/HUD/animalScore", 0), "All Animals");
  EXPECT_EQ(textAt("/HUD/animalScore", 1), "0 / 16");
  EXPECT_FALSE(isOn("/miniMapMain"));
  expectStandsAt("/Dinosaurs/dinosaur3", "/StartPoints/Jungle7");
  EXPECT_EQ(errors(), 0u);
}

TEST_F(ContentScene, PlaysALevelToItsEndThroughTheButtons) {
  // Starting from one unlocked level makes the 2 read after the win the work of the completion.
  store().setInt("cityUnlockedLevels", 1);
  startLevel(1, 1, 2);
  click("/Dialog/Box/closeButton");
  frames(1);
  EXPECT_TRUE(isOn("/HUD"));
  EXPECT_EQ(textAt("/HUD/Timer"), "1:30");

  click("/HUD/attackBtn");
  EXPECT_TRUE(isOn("/Dinosaurs/dinosaur2/Model/hitBox"));

  click("/HUD/pauseButton");
  EXPECT_TRUE(isOn("/Panels/pausePanel"));
  click("/Panels/pausePanel/resumeButton");
  EXPECT_FALSE(isOn("/Panels/pausePanel"));

  // The target is counted by hand instead of being destroyed. The 3.1 seconds cover the wait
  // between the win and its panel.
  GameConstants::enemyBuilding = 1;
  seconds(3.1);
  EXPECT_TRUE(isOn("/Panels/levelCompletePanel"));
  EXPECT_EQ(store().getInt("cityUnlockedLevels", 0), 2);
  click("/Panels/levelCompletePanel/nextBtn");
  frames(1);
  EXPECT_EQ(GameConstants::activeLevel, 2);
  EXPECT_TRUE(isOn("/Levels/CityLevel2"));
  EXPECT_EQ(errors(), 0u);
}

TEST_F(ContentScene, TheFailPanelOffersTheSkipThroughTheConfirmPanel) {
  startLevel(2, 2, 4);
  click("/Dialog/Box/closeButton");
  // Fails the level directly, without playing the countdown down.
  manager().GameOver();
  click("/Panels/levelFailPanel/skipButton");
  EXPECT_TRUE(isOn("/Panels/confirmPanel"));
  EXPECT_FALSE(isOn("/Panels/levelFailPanel"));
  // Watching with no video returns the player from the confirm panel to the fail panel, where the
  // message stands.
  click("/Panels/confirmPanel/watchButton");  // no video is ready
  EXPECT_TRUE(isOn("/Panels/levelFailPanel"));
  EXPECT_EQ(textAt("/Panels/levelFailPanel/rewardText"), "No Reward At the Moment");
  EXPECT_EQ(errors(), 0u);
}

// A comment line that stops mid-sentence, followed by one that starts a sentence afresh, is
// an edit left half done.
TEST(ContentComments, NoSentenceIsCutOffAndStartedAgain) {
  // The trailing space keeps whole words apart: "Then" does not match "The ", nor "Another" "An ".
  const char* const openers[] = {"The ", "A ", "An ", "It ", "This ", "Each "};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(RAMPAGE_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::string line, previous;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::size_t start = line.find_first_not_of(' ');
      // The npos test must come first, because compare throws when its start lies past the end, as
      // it would on a blank line.
      const bool comment = start != std::string::npos && line.compare(start, 3, "// ") == 0;
      const std::string text = comment ? line.substr(start + 3) : "";
      // Only a line ending in a letter counts as cut off; a full stop, comma or digit clears it.
      // "the door opens" followed by "The key turns" is reported. The cast is needed because
      // isalpha is undefined for negative char values.
      const bool cutOff = !previous.empty() && std::isalpha(static_cast<unsigned char>(previous.back()));
      for (const char* opener : openers) {
        EXPECT_FALSE(cutOff && text.starts_with(opener))
            << entry.path().filename().string() << ":" << number - 1 << " stops mid-sentence: " << previous;
      }
      // A line that is no comment leaves an empty text here, so only comment lines that directly
      // follow each other are compared.
      previous = text;
    }
  }
}

}  // namespace
}  // namespace gameplay_tests
