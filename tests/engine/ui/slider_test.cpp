/*
 * Checks that a slider's value stays within its range whether the value or the range changes, and
 * also when both come from scene data.
 */
#include "engine/ui/slider.h"

#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

namespace {

using SliderTest = testing_support::TestGame;

TEST_F(SliderTest, SetValueKeepsTheValueInRange) {
  struct Case {
    float min, max, set, expected;
  };
  // The last case is an empty range, 5 to 5, where any value becomes 5.
  const Case cases[] = {
      {0, 100, 50, 50}, {0, 100, -20, 0}, {0, 100, 250, 100}, {10, 20, 10, 10}, {5, 5, 7, 5},
  };
  auto& slider = object("Bar").addComponent<engine::Slider>();
  for (const Case& c : cases) {
    slider.setRange(c.min, c.max);
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(SliderTest, ValueFromTheSceneAndNarrowedRangeAreClamped) {
  // Created inactive so that the fields can be written first, as a scene load would; the 40 is cut
  // to 10 by the time the slider is active.
  auto& slider = object("Bar", nullptr, false).addComponent<engine::Slider>();
  slider.description().field("maxValue")->write(slider, 10.0, nullptr);
  slider.description().field("value")->write(slider, 40.0, nullptr);
  slider.object().setActive(true);
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);

  slider.setRange(0, 4);
  EXPECT_FLOAT_EQ(slider.value(), 4.0f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

}  // namespace
