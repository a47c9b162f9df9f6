// The decorations: pulse, scrolling texture, facing, circling and the blinking cycles, at the
// game's 1/60 s frames, and all of them standing still while the game is paused.

#include "tests/support/test_game.h"

#include "engine/core/clock.h"
#include "engine/core/transform.h"
#include "engine/materials/shape_renderer.h"
#include "game/effects/back_lights_effect.h"
#include "game/effects/direction_arrow_anim.h"
#include "game/effects/my_look_at.h"
#include "game/effects/my_test.h"
#include "game/effects/rotate_around.h"
#include "game/effects/scaling_object.h"
#include "game/effects/siren_script.h"
#include "game/effects/texture_offset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace effects_tests {
namespace {

// Compares rows of objects as strings, so one failed check shows the whole pattern, and steers the
// game clock so effects can be sampled at chosen times or held still.
class SmallVisualsTest : public testing_support::TestGame {
 protected:
  // Names are the prefix plus an index, so lamps("lamp", 2) makes lamp0 and lamp1. The objects
  // start switched on, which is why a lamp that an effect does not touch reads '1' in lit().
  std::vector<engine::ObjectHandle> lamps(const std::string& name, int count) {
    std::vector<engine::ObjectHandle> made;
    for (int i = 0; i < count; ++i) made.emplace_back(&object(name + std::to_string(i)));
    return made;
  }
  /// Which of `objects` are on, as "1010".
  static std::string lit(const std::vector<engine::ObjectHandle>& objects) {
    std::string s;
    for (const auto& o : objects) s += o->activeSelf() ? '1' : '0';
    return s;
  }
  // Game time stops growing at scale zero, so runTo() must not be used after this: its loop ends
  // only when the game clock reaches the target. Use seconds() or frames() instead.
  void pause() { runtime().clock().setTimeScale(0.0f); }
  /// Runs frames until the game clock reads `at`.
  void runTo(double at) {
    while (runtime().clock().gameTime() + 1e-6 < at) frames(1);
  }
};

// --- the pulse ---

TEST_F(SmallVisualsTest, ThePulseSwingsBetweenItsSizesAtSpeed) {
  // Created inactive so that the scale of 2 is in place before the pulse starts and takes its
  // sizes from it.
  auto& o = object("Marker", nullptr, false);
  o.transform().setLocalScale(glm::vec3(2.0f));
  auto& pulse = o.addComponent<game::ScalingObject>();
  o.setActive(true);
  frames(1);
  EXPECT_EQ(pulse.targetScale, glm::vec3(2.3f));
  // A distance of 0.52 at 0.5 a second: there after about 1.04 s, and back in the same time.
  seconds(1.0);
  // The 0.52 is the length of the step (0.3, 0.3, 0.3), that is 0.3 times the square root of 3.
  // Each axis therefore grows about 0.29 a second and stands near 2.29 here, just short of the
  // turn.
  EXPECT_LT(o.transform().localScale().x, 2.3f);
  seconds(0.1);
  // About 1.1 s in, the larger size has been reached and the target has flipped back to the
  // starting scale.
  EXPECT_EQ(pulse.targetScale, glm::vec3(2.0f));
  seconds(0.9);
  // The way back began at about 1.04 s and needs as long again, so at 2.0 s the scale is still
  // slightly above its start.
  EXPECT_GT(o.transform().localScale().x, 2.0f);
  seconds(0.2);
  EXPECT_EQ(pulse.targetScale, glm::vec3(2.3f));
}

TEST_F(SmallVisualsTest, APulseWithAMinimumBelowOneSticksThere) {
  auto& o = object("Marker", nullptr, false);
  auto& pulse = o.addComponent<game::ScalingObject>();
  pulse.minSize = 0.9f;
  pulse.maxSize = 1.1f;
  o.setActive(true);
  // Growing from 1 to 1.1 takes 0.35 s, so after 0.2 s the target is still the larger size.
  seconds(0.2);
  EXPECT_NEAR(pulse.targetScale.x, 1.1f, 1e-5f);
  seconds(1.0);  // 0.35 s to grow, then 0.69 s to shrink to 0.9
  EXPECT_NEAR(o.transform().localScale().x, 0.9f, 1e-5f);
  seconds(5.0);
  // A pulse that still swung would make a round trip in 1.39 s. In the 5 s or so since it arrived
  // it would have made about 3.7 of them and would be well away from 0.9.
  EXPECT_NEAR(o.transform().localScale().x, 0.9f, 1e-5f);
}

// --- the scrolling texture ---

TEST_F(SmallVisualsTest, TheTextureOffsetFollowsGameTime) {
  auto& o = object("Water");
  auto& shape = o.addComponent<engine::ShapeRenderer>();
  shape.materials.push_back(std::make_shared<engine::Material>());
  // Kept before the component runs, so the last check reads the very material that was handed in
  // and not the one shape.material(0) returns.
  auto shared = shape.materials[0];
  o.addComponent<game::TextureOffset>();
  seconds(4.0);
  glm::vec2 offset = shape.material(0).textureOffset("_MainTex");
  EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
  // The offset moves 0.5 a second, so 4 s give 2.0. One frame is worth about 0.008, which the
  // tolerance of 0.01 covers.
  EXPECT_NEAR(offset.y, 2.0f, 0.01f);
  EXPECT_EQ(shared->textureOffset("_MainTex"), glm::vec2(0.0f)) << "the shared material is left alone";
}

// --- facing and circling ---

TEST_F(SmallVisualsTest, LookAtFacesItsTargetEveryFrame) {
  auto& target = object("Camera");
  auto& o = object("Sign");
  o.addComponent<game::MyLookAt>().target.reset(&target);
  // The sign stays at the origin, so the normalized target position is the direction to face. The
  // second position is also above it, giving (0, 0.6, -0.8), so turning about the vertical alone
  // would not pass.
  for (glm::vec3 at : {glm::vec3(5, 0, 0), glm::vec3(0, 3, -4)}) {
    target.transform().setPosition(at);
    frames(1);
    // One frame after the move the sign must already face the target, which leaves no room for a
    // gradual turn.
    EXPECT_NEAR(glm::dot(o.transform().forward(), glm::normalize(at)), 1.0f, 1e-4f);
  }
}

TEST_F(SmallVisualsTest, CirclingTurns6Point67DegreesAFrameAt30FramesASecond) {
  auto& pivot = object("Tower");
  pivot.transform().setPosition({10.0f, 0.0f, 0.0f});
  // Inactive until the target is set, because the centre of the circle is taken when the component
  // starts.
  auto& bird = object("Bird", nullptr, false);
  bird.transform().setPosition({20.0f, 5.0f, 0.0f});
  auto& circle = bird.addComponent<game::RotateAround>();
  circle.target.reset(&pivot);
  bird.setActive(true);
  frames(1);                                            // start, and a first frame
  pivot.transform().setPosition({-50.0f, 0.0f, 0.0f});  // the circle does not follow
  auto angle = [&] {
    glm::vec3 r = bird.transform().position() - circle.point;
    // Z is negated so that a positive turn about +Y, which carries +X towards -Z, makes the angle
    // grow. The bird starts at angle 0 and is sampled within the first few degrees, so the jump at
    // 180 degrees cannot disturb the difference.
    return glm::degrees(std::atan2(-r.z, r.x));
  };
  float before = angle();
  frames(2);  // two 1/60 s frames make one 1/30 s frame
  // The rate is 200 degrees a second: 3.33 degrees in each 1/60 s frame, 6.667 in two.
  EXPECT_NEAR(angle() - before, 6.667f, 0.01f);
  // Measured from x = 10, where the pivot stood at the start, not from its new place at x = -50.
  EXPECT_NEAR(glm::length(glm::vec2(bird.transform().position().x - 10.0f, bird.transform().position().z)), 10.0f,
              1e-3f);
  EXPECT_NEAR(bird.transform().position().y, 5.0f, 1e-4f);
}

// --- the cycles ---

TEST_F(SmallVisualsTest, TheCyclesStepOnTime) {
  struct Step {
    double at;
    const char* lit;
  };
  struct Case {
    const char* what;
    int objects;
    std::vector<Step> steps;
  };
  // Times count from the activation of the holder, and each string has one digit per object in
  // array order.
  const Case cases[] = {
      {"siren", 4, {{0.0, "1000"}, {0.1, "1100"}, {0.2, "0010"}, {0.3, "0011"}, {0.4, "1000"}}},
      // Each arrow alone for 0.7 s; the cycle is 2.1 s.
      {"arrows", 3, {{0.0, "100"}, {0.65, "100"}, {0.7, "010"}, {1.4, "001"}, {2.1, "100"}}},
      // Two first lights, then three second lights: the third second light keeps the state the
      // scene gave it (on).
      {"back lights", 5, {{0.0, "11001"}, {0.45, "11001"}, {0.5, "00111"}, {1.0, "11001"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The holder stays inactive until its arrays are filled, since the cycle starts with the
    // component and uses them in its first step.
    auto& holder = object(c.what, nullptr, false);
    auto objects = lamps(c.what, c.objects);
    if (std::string(c.what) == "siren") {
      holder.addComponent<game::SirenScript>().siren = objects;
    } else if (std::string(c.what) == "arrows") {
      holder.addComponent<game::DirectionArrowAnim>().Arrows = objects;
    } else {
      auto& lights = holder.addComponent<game::BackLightsEffect>();
      lights.firstLights = {objects[0], objects[1]};
      lights.secondLights = {objects[2], objects[3], objects[4]};
    }
    const double start = runtime().clock().gameTime();
    holder.setActive(true);
    frames(1);  // the cycle starts with the component, in this frame
    for (const Step& step : c.steps) {
      // The extra 0.02 s is longer than one frame, so a step due at this time has been made. It is
      // short enough for the samples just before a change: 0.65 s for the arrows is read at about
      // 0.683 s, ahead of the change at 0.7 s.
      runTo(start + step.at + 0.02);
      EXPECT_EQ(lit(objects), step.lit) << "at " << step.at << " s";
    }
  }
}

TEST_F(SmallVisualsTest, AShortArrayStopsTheCycleAtItsFirstMissingEntry) {
  auto& holder = object("Siren", nullptr, false);
  auto objects = lamps("lamp", 2);
  holder.addComponent<game::SirenScript>().siren = objects;
  holder.setActive(true);
  frames(1);
  // Both lamps start on, so the first step has already put out the second lamp when it meets the
  // missing third entry and reports an error.
  EXPECT_EQ(lit(objects), "10");
  EXPECT_GE(errors(), 1u);
  // Long enough for several steps of 0.1 s; the next one alone would have lit the second lamp.
  seconds(0.5);
  EXPECT_EQ(lit(objects), "10") << "no next step was made";
}

TEST_F(SmallVisualsTest, EverythingStandsStillWhilePaused) {
  auto& marker = object("Marker");
  marker.addComponent<game::ScalingObject>();
  auto& water = object("Water");
  auto& shape = water.addComponent<engine::ShapeRenderer>();
  shape.materials.push_back(std::make_shared<engine::Material>());
  water.addComponent<game::TextureOffset>();
  auto& pivot = object("Pivot");
  auto& bird = object("Bird", nullptr, false);
  bird.transform().setPosition({5.0f, 0.0f, 0.0f});
  bird.addComponent<game::RotateAround>().target.reset(&pivot);
  bird.setActive(true);
  auto& siren = object("Siren", nullptr, false);
  auto lampsOn = lamps("lamp", 4);
  siren.addComponent<game::SirenScript>().siren = lampsOn;
  siren.setActive(true);
  // Lets the effects get under way, so the values saved below come from the middle of their
  // motion.
  seconds(0.55);

  pause();
  const glm::vec3 scale = marker.transform().localScale();
  const glm::vec2 offset = shape.material(0).textureOffset("_MainTex");
  const glm::vec3 where = bird.transform().position();
  const std::string pattern = lit(lampsOn);
  seconds(2.0);
  // The comparisons are exact on purpose: a paused frame must add nothing at all, not merely very
  // little.
  EXPECT_EQ(marker.transform().localScale(), scale);
  EXPECT_EQ(shape.material(0).textureOffset("_MainTex"), offset);
  EXPECT_EQ(bird.transform().position(), where);
  EXPECT_EQ(lit(lampsOn), pattern);
}

// No frame is run here, so both lines have to be logged during setActive itself.
TEST_F(SmallVisualsTest, TheScreenLogLinesFollowTheSwitch) {
  auto& screen = object("Screen", nullptr, false);
  screen.addComponent<game::MyTest>();
  screen.setActive(true);
  EXPECT_TRUE(log.contains("Screen Enabled"));
  EXPECT_FALSE(log.contains("Screen Disabled"));
  screen.setActive(false);
  EXPECT_TRUE(log.contains("Screen Disabled"));
}

}  // namespace
}  // namespace effects_tests
