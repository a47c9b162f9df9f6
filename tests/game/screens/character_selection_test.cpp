// The dinosaur screen: paging both ways with its log lines, and what select and the way back
// leave in GameConstants.

#include "tests/game/screens/screens_fixture.h"

#include "engine/input/input.h"
#include "game/screens/character_selection.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class CharacterSelectionTest : public ScreensTest {
 protected:
  void SetUp() override { open("CharacterSelection"); }
  // Looks the component up on each call, because opening the screen again replaces it and a kept
  // reference would dangle.
  CharacterSelection& screen() { return *scene().findComponent<CharacterSelection>(); }
  /// The 1-based dinosaurs on display.
  std::vector<int> shown() {
    std::vector<int> on;
    // The whole list is walked, not just the current entry, so a dinosaur left switched on by
    // mistake shows up as a second number.
    for (std::size_t i = 0; i < screen().characters.size(); ++i) {
      if (screen().characters[i]->activeInHierarchy()) on.push_back(static_cast<int>(i) + 1);
    }
    return on;
  }
  std::string lastLine() { return log.lines().back().text; }
};

// One click on a paging button: the dinosaur before it, the one after it, and the last line
// logged.
struct Page {
  int from;
  int to;
  const char* line;
};

TEST_F(CharacterSelectionTest, OpensOnTheFirstDinosaur) {
  EXPECT_EQ(screen().currentCharacter, 1);
  EXPECT_EQ(shown(), std::vector<int>{1});
  EXPECT_TRUE(log.contains("next 1"));
}

TEST_F(CharacterSelectionTest, NextPagesForwardAndWrapsWithItsLogLines) {
  // The log lines do not follow the number in each row: going to 4 and to 5 both log "next 3". The
  // table fixes the lines as they are.
  for (Page page :
       {Page{1, 2, "next 2"}, Page{2, 3, "next 3"}, Page{3, 4, "next 3"}, Page{4, 5, "next 3"}, Page{5, 1, "next 1"}}) {
    screen().currentCharacter = page.from;
    click("/UI/nextButton");
    EXPECT_EQ(screen().currentCharacter, page.to) << "from " << page.from;
    EXPECT_EQ(shown(), std::vector<int>{page.to}) << "from " << page.from;
    EXPECT_EQ(lastLine(), page.line) << "from " << page.from;
  }
}

TEST_F(CharacterSelectionTest, PreviousPagesBackAndWrapsWithItsLogLines) {
  for (Page page :
       {Page{1, 5, "next 4"}, Page{2, 1, "prev 1"}, Page{3, 2, "prev 2"}, Page{4, 3, "prev 3"}, Page{5, 4, "next 4"}}) {
    // Only the number is set here; the display still shows the previous row's result. The second
    // row starts from 2 while dinosaur 5 is on show, and the click must still leave dinosaur 1
    // alone on display, so the click cannot rely on hiding just the neighbour.
    screen().currentCharacter = page.from;
    click("/UI/prevButton");
    EXPECT_EQ(screen().currentCharacter, page.to) << "from " << page.from;
    EXPECT_EQ(shown(), std::vector<int>{page.to}) << "from " << page.from;
    EXPECT_EQ(lastLine(), page.line) << "from " << page.from;
    // The select button must be on after each page, including the wrap from 1 to 5.
    EXPECT_TRUE(isOn("/UI/selectButton"));
  }
}

TEST_F(CharacterSelectionTest, SelectStoresTheDinosaurOnDisplay) {
  click("/UI/selectButton");
  EXPECT_EQ(GameConstants::activeCharacter, 1);
  EXPECT_EQ(scene().name(), "ModeSelection");

  GameConstants::activeCharacter = 1;
  open("CharacterSelection");
  // The reopened screen starts at dinosaur 1, so two clicks back go 1 to 5 to 4, and 4 is what
  // select stores.
  click("/UI/prevButton");
  click("/UI/prevButton");
  click("/UI/selectButton");
  EXPECT_EQ(GameConstants::activeCharacter, 4);
}

TEST_F(CharacterSelectionTest, TheMenuButtonLeavesTheChoiceAlone) {
  GameConstants::activeCharacter = 3;
  open("CharacterSelection");
  // Paging first makes the dinosaur on display differ from the stored 3, so a way back that stored
  // the display would be caught.
  click("/UI/nextButton");
  click("/UI/backButton");
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_EQ(GameConstants::activeCharacter, 3);
}

TEST_F(CharacterSelectionTest, TheDinosaurOnDisplayStandsStillOnTheTurningPlinthWhateverTheArrowsDo) {
  engine::SceneObject& model = at("/Turntable/Dino1/Model");
  glm::vec3 before = model.transform().position();
  // The arrow stays pressed for the whole second, long enough for a walking dinosaur to leave the
  // 0.05 tolerance.
  runtime().service<engine::Input>().press("Up");
  seconds(1.0);
  glm::vec3 after = model.transform().position();
  EXPECT_LT(glm::length(after - before), 0.05f) << "the arrows walk no dinosaur here";
  // Shows that time did pass on this screen: the plinth has turned, so the model's standing still
  // is not just a frozen scene.
  EXPECT_NE(at("/Turntable").transform().eulerDegrees().y, 0.0f);
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
}  // namespace screens_tests
