/*
 * Runs tweens of position, rotation and screen fade and checks the values part way, at the end and
 * through pauses. A test starts a tween with key and value pairs, lets game time run, then reads
 * the object's transform or the fade's opacity. The Tweens system belongs to the scene and holds
 * the running tweens, whose number count() gives. A pause here is a time scale of 0.
 */
#include "engine/motion/tweens.h"

#include "engine/motion/screen_fade.h"
#include "tests/support/test_game.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::TweenArgs;
using engine::TweenKind;

class TweensTest : public testing_support::TestGame {
 protected:
  engine::Tweens& tweens() { return scene().system<engine::Tweens>(); }
  void pause(bool paused) { runtime().clock().setTimeScale(paused ? 0.0f : 1.0f); }
};

// q and -q are the same rotation and their dot product is -1, so the sign is dropped before
// comparing with 1.
void expectSameRotation(glm::quat a, glm::quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST_F(TweensTest, PositionLandsExactlyOnItsTargetWithEveryEaseInLocalAndWorldSpace) {
  auto& parent = object("Parent");
  // The parent is shifted and turned so that local and world coordinates differ in x and z. Its
  // turn is about Y at height 0, which is why y reads 2 in both spaces.
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setLocalEulerDegrees({0, 90, 0});
  for (const char* ease : {"linear", "easeOutBounce", "easeOutElastic"}) {
    for (bool local : {true, false}) {
      SCOPED_TRACE(testing::Message() << ease << (local ? " local" : " world"));
      auto& moved = object("Moved", &parent);
      moved.transform().setLocalPosition({1, 2, 3});
      tweens().tweenPosition(moved, {{"x", -2.53f}, {"z", 4}, {"time", 0.5f}, {"islocal", local}, {"easetype", ease}});
      seconds(0.25);
      EXPECT_TRUE(tweens().isTweening(moved, TweenKind::Position));
      seconds(0.3);
      EXPECT_FALSE(tweens().isTweening(moved, TweenKind::Position));
      glm::vec3 reached = local ? moved.transform().localPosition() : moved.transform().position();
      EXPECT_FLOAT_EQ(reached.x, -2.53f);
      EXPECT_FLOAT_EQ(reached.y, 2.0f);  // an axis not given keeps its value, in either space
      EXPECT_FLOAT_EQ(reached.z, 4.0f);
      scene().removeNow(moved);
    }
  }
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

TEST_F(TweensTest, RotationRunsThroughEulerAnglesAndLandsOnTheTarget) {
  auto& logo = object("logo");
  // 1080 degrees is three full turns, so start and target are the same orientation; only running
  // through the angles shows any motion. After 0.25 / 1.5 of the time z stands at 180.
  tweens().tweenRotation(logo, {{"z", 1080}, {"time", 1.5f}, {"islocal", true}, {"easetype", "linear"}});
  seconds(0.25);  // a sixth of the way: half a turn
  expectSameRotation(logo.transform().localRotation(), engine::eulerDegreesToQuat({0, 0, 180}));
  seconds(1.3);
  EXPECT_FALSE(tweens().isTweening(logo, TweenKind::Rotation));
  expectSameRotation(logo.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TweensTest, StandsStillAtTimeScaleZeroAndResumes) {
  auto& dialog = object("Dialog");
  tweens().tweenPosition(dialog, {{"y", -6}, {"time", 1.0f}});
  seconds(0.5);
  float halfway = dialog.transform().position().y;
  // Linear over one second: half of -6 is -3, and the slack of 0.11 is a little over one frame's
  // step of 0.1.
  EXPECT_NEAR(halfway, -3.0f, 0.11f);
  pause(true);
  seconds(5);
  EXPECT_EQ(dialog.transform().position().y, halfway);
  pause(false);
  seconds(0.45);
  EXPECT_TRUE(tweens().isTweening(dialog, TweenKind::Position));
  seconds(0.1);
  EXPECT_FLOAT_EQ(dialog.transform().position().y, -6.0f);
}

TEST_F(TweensTest, DelayWaitsInGameTimeAndTakesTheStartWhenItEnds) {
  auto& crate = object("Crate");
  tweens().tweenPosition(crate, {{"x", 10}, {"time", 1.0f}, {"delay", 0.5f}});
  seconds(0.25);
  pause(true);
  seconds(2);
  pause(false);
  // Only 0.25 + 0.2 = 0.45 s of the 0.5 s delay have passed after this, because the two paused
  // seconds do not count.
  seconds(0.2);
  EXPECT_EQ(crate.transform().position().x, 0.0f);
  crate.transform().setPosition({4, 0, 0});  // moved by something else during the delay
  // Brings game time to 1.0 s, half way through the tween that began at x = 4.
  seconds(0.55);
  EXPECT_NEAR(crate.transform().position().x, 4.0f + 6.0f * 0.5f, 0.15f);
  seconds(0.5);
  EXPECT_FLOAT_EQ(crate.transform().position().x, 10.0f);
}

TEST_F(TweensTest, NewTweenReplacesOnlyTheSameKindOnTheSameObject) {
  auto& play = object("Play");
  auto& other = object("RateUs");
  tweens().tweenPosition(play, {{"x", 10}, {"time", 1.0f}});
  tweens().tweenRotation(play, {{"y", 90}, {"time", 1.0f}});
  tweens().tweenPosition(other, {{"x", 5}, {"time", 1.0f}});
  seconds(0.5);
  tweens().tweenPosition(play, {{"x", -1}, {"time", 0.5f}});
  // The second position tween takes the place of the first on play, so three remain and not four.
  EXPECT_EQ(tweens().count(), 3u);
  seconds(0.55);
  EXPECT_FLOAT_EQ(play.transform().position().x, -1.0f);
  expectSameRotation(play.transform().rotation(), engine::eulerDegreesToQuat({0, 90, 0}));
  EXPECT_FLOAT_EQ(other.transform().position().x, 5.0f);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, FadeMakesTheScreenFadeAndReachesItsAmountBothWays) {
  tweens().tweenFade({{"amount", 1.0f}, {"time", 2.0f}});
  engine::ScreenFade& fade = tweens().screenFade();
  seconds(1.0);
  EXPECT_NEAR(fade.opacity, 0.5f, 0.02f);
  seconds(1.05);
  EXPECT_EQ(fade.opacity, 1.0f);
  tweens().tweenFade({{"amount", 0.0f}, {"time", 0.8f}});
  EXPECT_EQ(&tweens().screenFade(), &fade);  // one fade per scene, reused
  seconds(0.85);
  EXPECT_EQ(fade.opacity, 0.0f);
}

TEST_F(TweensTest, BadArgumentsWarnAndFallBackToTheDefaults) {
  struct Case {
    TweenArgs args;
    const char* warning;
  };
  // Each case keeps a valid x of 2, so the tween must still run there despite the bad key or value
  // beside it.
  const Case cases[] = {
      {{{"x", 2}, {"speed", 9}}, "key \"speed\" is not used"},
      {{{"x", 2}, {"amount", 1}}, "key \"amount\" is not used"},
      {{{"x", 2}, {"easetype", "easeInWobble"}}, "no ease type \"easeInWobble\""},
      {{{"x", 2}, {"time", "soon"}}, "\"time\" expects a number"},
      {{{"x", 2}, {"islocal", 1}}, "\"islocal\" expects true or false"},
  };
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);  // the warnings are the point here
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    auto& moved = object("Moved");
    log.clear();
    tweens().tweenPosition(moved, c.args);
    EXPECT_TRUE(log.contains(c.warning, engine::LogLevel::Warning)) << log.joined();
    seconds(0.5);
    EXPECT_NEAR(moved.transform().position().x, 1.0f, 0.02f);  // linear over the default second
    seconds(0.55);
    EXPECT_FLOAT_EQ(moved.transform().position().x, 2.0f);
    scene().removeNow(moved);
  }
  // The threshold is shared by the whole process, so it is put back for the tests that follow.
  engine::Log::setConsoleThreshold(engine::LogLevel::Warning);
}

TEST_F(TweensTest, TweensHoldWhileTheirObjectIsOffAndDieWithIt) {
  auto& car = object("Car");
  tweens().tweenPosition(car, {{"x", 10}, {"time", 1.0f}});
  car.setActive(false);
  // Twice the tween's length: if time counted while the car is off, it would have used up its
  // whole run by now.
  seconds(2);
  EXPECT_EQ(car.transform().position().x, 0.0f);
  car.setActive(true);
  seconds(0.5);
  EXPECT_GT(car.transform().position().x, 4.0f);
  scene().remove(car);
  frames(2);
  EXPECT_EQ(tweens().count(), 0u);
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
