// The animated menu: its intro, the exit dialog the held back key slides up, the buttons it
// silences meanwhile, and the lower-case scene name it loads.

#include "tests/game/screens/screens_fixture.h"

#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "game/screens/main_menu_efftecs.h"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class MainMenuEfftecsTest : public ScreensTest {
 protected:
  void SetUp() override {
    runtime().service<engine::AudioMixer>().setPaused(true);
    runtime().clock().setTimeScale(0.0f);
    open("MenuEffects");
  }
  MainMenuEfftecs& menu() { return *scene().findComponent<MainMenuEfftecs>(); }
  glm::vec3 local(const std::string& name) { return at(name).transform().localPosition(); }
};

TEST_F(MainMenuEfftecsTest, StartsTheClockAndTheSoundAndRollsTheBoardsIn) {
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(runtime().service<engine::AudioMixer>().paused());
  frames(5);  // a twelfth of a second: 60 of the 1080 degrees, 12 a frame
  EXPECT_NEAR(at("/logo").transform().localEulerDegrees().z, 60.0f, 13.0f) << "three turns in 1.5 s";
  seconds(1.6);
  EXPECT_NEAR(local("/logo").x, 0.0f, 1e-3f);
  EXPECT_NEAR(local("/Play").x, -2.53f, 1e-3f);
  EXPECT_NEAR(local("/RateUs").x, -2.53f, 1e-3f);
}

TEST_F(MainMenuEfftecsTest, HoldingTheBackKeyOpensTheDialogAndSilencesPlayUntilNo) {
  auto& input = runtime().service<engine::Input>();
  input.press("Escape");
  seconds(0.6);
  EXPECT_TRUE(menu().btnPress);
  float held = local("/Dialog").y;
  EXPECT_GT(held, -6.0f) << "sliding up while held";
  input.release("Escape");
  seconds(0.6);  // the last tween, started in the last frame the key was down, lands
  EXPECT_NEAR(local("/Dialog").y, 0.0f, 1e-3f);
  click("/UI/funButton");
  click("/UI/playButton");
  EXPECT_EQ(scene().name(), "MenuEffects");
  EXPECT_TRUE(openedAddresses().empty());

  click("/UI/ExitBox/noButton");
  EXPECT_FALSE(menu().btnPress);
  seconds(0.6);
  EXPECT_NEAR(local("/Dialog").y, -6.0f, 1e-3f);
  click("/UI/funButton");
  EXPECT_EQ(openedAddresses().back(), "https://store.example.com/store/apps/developer?id=Kestrune+Fun&hl=en");
  click("/UI/playButton");
  EXPECT_EQ(scene().name(), "LevelSelection") << "\"levelselection\" finds the level screen";
}

TEST_F(MainMenuEfftecsTest, YesQuits) {
  click("/UI/ExitBox/yesButton");
  EXPECT_TRUE(runtime().quitRequested());
}

}  // namespace
}  // namespace screens_tests
