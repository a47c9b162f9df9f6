// The vehicle screen and the two components that show the current choice in any scene.

#include "tests/game/screens/screens_fixture.h"

#include "engine/core/scene.h"
#include "engine/materials/shape_renderer.h"
#include "game/screens/load_player.h"
#include "game/screens/select_vehicle.h"
#include "game/screens/vehicle_selection.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class VehicleSelectionTest : public ScreensTest {
 protected:
  void openWith(int choice) {
    // The choice is stored first because the screen takes its current car from it when it starts.
    GameConstants::activeCharacter = choice;
    open("VehicleSelection");
  }
  VehicleSelection& screen() { return *scene().findComponent<VehicleSelection>(); }
  std::string carName() { return screen().carName->text; }
  bool largeShown() { return isOn("/Turntable/largeCar"); }
  bool smallShown() { return isOn("/Turntable/smallCar"); }
};

TEST_F(VehicleSelectionTest, OpensOnTheChoiceAndShowsItsCar) {
  openWith(1);
  EXPECT_TRUE(largeShown());
  EXPECT_FALSE(smallShown());
  EXPECT_EQ(carName(), "Luxury Saloon");
  openWith(2);
  EXPECT_FALSE(largeShown());
  EXPECT_TRUE(smallShown());
  EXPECT_EQ(carName(), "HunchBack Coupe");
}

TEST_F(VehicleSelectionTest, AfterADinosaurAboveTwoTheScreenKeepsItsFirstLookUntilNext) {
  // The choice is shared with the dinosaur screen, so it can be higher than the number of cars.
  // From 4, previous counts down to 3, which has no car to show, and next then goes past the last
  // car to 1.
  openWith(4);
  EXPECT_EQ(screen().currentCar, 4);
  EXPECT_FALSE(largeShown()) << "SelectVehicle shows the small car for anything but 1";
  EXPECT_TRUE(smallShown());
  click("/UI/prevButton");
  frames(1);
  EXPECT_EQ(screen().currentCar, 3);
  EXPECT_TRUE(smallShown()) << "3 changes nothing on screen";
  click("/UI/nextButton");
  // A frame runs before the cars are checked, so that the change of currentCar can reach the
  // objects on the turntable.
  frames(1);
  EXPECT_EQ(screen().currentCar, 1) << "past the last car: car 1";
  EXPECT_TRUE(largeShown());
}

TEST_F(VehicleSelectionTest, PreviousStopsAtTheFirstCarAndNextWraps) {
  openWith(1);
  click("/UI/prevButton");
  // Previous does not wrap: at car 1 it stays at 1, while next goes from 2 back to 1.
  EXPECT_EQ(screen().currentCar, 1);
  click("/UI/nextButton");
  EXPECT_EQ(screen().currentCar, 2);
  click("/UI/nextButton");
  EXPECT_EQ(screen().currentCar, 1);
}

TEST_F(VehicleSelectionTest, SelectingTheSecondCarPlaysAsTheSecondDinosaur) {
  // Starting at 5, the first press of next lands on 1 and the second on 2.
  openWith(5);
  click("/UI/nextButton");  // car 1
  click("/UI/nextButton");  // car 2
  click("/UI/selectButton");
  EXPECT_EQ(GameConstants::activeCharacter, 2);
  EXPECT_EQ(scene().name(), "LevelSelection");
  // The play scene is opened directly to show that the stored 2 decides which dinosaur is on, and
  // that the 5 from the start is gone.
  open("GamePlay");
  EXPECT_TRUE(isOn("/Dinosaurs/dinosaur2"));
  EXPECT_FALSE(isOn("/Dinosaurs/dinosaur5"));
}

TEST_F(VehicleSelectionTest, TheMenuButtonLeavesTheChoiceAlone) {
  openWith(3);
  // Next moves the screen to car 1, but only Select writes the choice, so leaving by the menu
  // button keeps 3.
  click("/UI/nextButton");
  click("/UI/backButton");
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_EQ(GameConstants::activeCharacter, 3);
}

TEST_F(VehicleSelectionTest, LoadPlayerShowsTheObjectOrPutsTheMaterialOfTheChoice) {
  openWith(3);
  auto* rim = at("/Turntable/Rim").getComponent<engine::ShapeRenderer>();
  // Choices count from 1 and the material list from 0, so choice 3 uses entry 2.
  EXPECT_EQ(rim->sharedMaterial(0)->color, glm::vec4(0.3f, 0.6f, 0.9f, 1.0f)) << "the third material";
  open("LevelSelection");
  // All five objects are checked, because showing the third is only right if the other four are
  // hidden.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(isOn("/UI/PlayingAs/As" + std::to_string(n)), n == 3) << n;
  EXPECT_TRUE(log.contains("Start:character: 3"));
}

TEST_F(VehicleSelectionTest, LoadPlayerWithAChoiceItHasNoEntryForStopsAndSaysWhy) {
  // Choice 7 looks for entry 6, which is past the end of the list. The component logs an error and
  // the screen stays open.
  openWith(7);
  EXPECT_TRUE(log.contains("LoadPlayer.materialToRender has no entry 6", engine::LogLevel::Error));
  EXPECT_EQ(scene().name(), "VehicleSelection");
}

}  // namespace
}  // namespace screens_tests
