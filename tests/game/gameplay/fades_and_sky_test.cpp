// The full-screen fade of scripted sequences, and the turning sky.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/materials/sky.h"
#include "engine/motion/screen_fade.h"
#include "engine/motion/tweens.h"

#include <gtest/gtest.h>

namespace gameplay_tests {
namespace {

class Presentation : public GameplayTest {};

TEST_F(Presentation, FadeInGoesToBlackOverItsTimeAndBackAfterTwoSeconds) {
  startLevel(1, 1);
  closeDialog();
  manager().fadeIn(1.5f);
  auto& fade = scene().system<engine::Tweens>().screenFade();
  // Half of the 1.5 s fade, hence an opacity near 0.5.
  seconds(0.75);
  EXPECT_NEAR(fade.opacity, 0.5f, 0.05f);
  seconds(0.75);
  EXPECT_NEAR(fade.opacity, 1.0f, 1e-4);
  seconds(0.4);  // black until 2 s after fadeIn, then back over 0.8 s
  EXPECT_NEAR(fade.opacity, 1.0f, 1e-4);
  // Now 2.4 s after fadeIn: 0.4 s into the 0.8 s way back, so half faded again. The next wait ends
  // at 2.85 s, just past the end at 2.8 s.
  seconds(0.5);
  EXPECT_NEAR(fade.opacity, 0.5f, 0.05f);
  seconds(0.45);
  EXPECT_NEAR(fade.opacity, 0.0f, 1e-4);
}

TEST_F(Presentation, TheSkyTurnsWithGameTimeAndStandsStillWhilePaused) {
  alterScene = [](engine::Scene& s) { s.createObject("Sky").addComponent<engine::Sky>(); };
  startLevel(1, 1);
  closeDialog();
  seconds(2.0);
  auto rotation = [&] { return engine::sceneSkyMaterial(scene())->getFloat("_Rotation"); };
  // Half a unit per second of game time, so about 1 after 2 s. The value is kept for the check
  // after the pause, when game time must not have moved.
  float expected = static_cast<float>(runtime().clock().gameTime()) * 0.5f;
  EXPECT_NEAR(rotation(), expected, 1e-4);
  manager().pauseGame();
  seconds(3.0);
  EXPECT_NEAR(rotation(), expected, 1e-4);
}

}  // namespace
}  // namespace gameplay_tests
