// The music's object: one for the whole run, whichever screen made it first.

#include "tests/game/screens/screens_fixture.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/scene.h"
#include "game/effects/bg_sound_controller.h"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using BgSoundTest = ScreensTest;

TEST_F(BgSoundTest, TheFirstMusicSurvivesEveryLoadAndLaterCopiesGo) {
  open("MainMenu");
  BgSoundController* first = BgSoundController::Instance();
  ASSERT_NE(first, nullptr);
  // The list returns to the main menu twice and passes through play, so a screen that brings its
  // own music is loaded while the first is still alive.
  for (const char* next : {"CharacterSelection", "MainMenu", "GamePlay", "LevelSelection", "MainMenu"}) {
    open(next);
    // The count is taken a frame after the load, by which time a copy made by the new screen has
    // to be gone.
    frames(1);
    EXPECT_EQ(BgSoundController::Instance(), first) << next;
    EXPECT_EQ(scene().findAllWithTag("Music").size(), 1u) << next;
    // Surviving is not enough: the music's object must belong to the scene now open, not to the
    // one it was made in.
    EXPECT_EQ(&first->scene(), &scene()) << next;
  }
  EXPECT_EQ(runtime().service<engine::AudioMixer>().playCount("gameplay_theme"), 1u) << "played once, never doubled";
}

TEST_F(BgSoundTest, AGameStartedInPlayKeepsItsMusicInTheMenus) {
  // Starting in play shows that the rule does not depend on the main menu having made the music
  // first.
  open("GamePlay");
  BgSoundController* first = BgSoundController::Instance();
  open("MainMenu");
  frames(1);
  EXPECT_EQ(BgSoundController::Instance(), first);
  EXPECT_EQ(scene().findAllWithTag("Music").size(), 1u);
}

}  // namespace
}  // namespace screens_tests
