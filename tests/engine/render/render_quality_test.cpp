/*
 * Checks how the quality setting is read, how the levels rank against each other and how
 * AutoQuality moves between them. The AutoQuality tests feed invented frame lengths to frame(),
 * which returns true when the level has changed, so they need no clock and no drawing. One
 * AutoQuality object remembers what it was fed, so the steps of a test build on each other and
 * have to keep their order.
 */
#include "engine/render/render_quality.h"

#include <gtest/gtest.h>

namespace {

using engine::render::AutoQuality;
using engine::render::parseQualityChoice;
using engine::render::QualityLevel;

TEST(RenderQuality, TheSettingNamesALevelOrAuto) {
  EXPECT_EQ(parseQualityChoice("low")->fixed, QualityLevel::Low);
  EXPECT_EQ(parseQualityChoice("medium")->fixed, QualityLevel::Medium);
  EXPECT_EQ(parseQualityChoice("high")->fixed, QualityLevel::High);
  // "auto" is a valid choice that holds no fixed level, while a name it does not know gives no
  // choice at all. The two kinds of empty must stay apart. Names are matched with their case, so
  // "High" is unknown.
  ASSERT_TRUE(parseQualityChoice("auto").has_value());
  EXPECT_FALSE(parseQualityChoice("auto")->fixed.has_value());
  EXPECT_FALSE(parseQualityChoice("High").has_value());
  EXPECT_FALSE(parseQualityChoice("").has_value());
}

TEST(RenderQuality, EachLevelSpendsLessThanTheOneAbove) {
  const auto low = engine::render::qualityOf(QualityLevel::Low);
  const auto medium = engine::render::qualityOf(QualityLevel::Medium);
  const auto high = engine::render::qualityOf(QualityLevel::High);
  EXPECT_LT(low.shadowResolution, medium.shadowResolution);
  // Medium and high may share a shadow resolution, so this one comparison allows equality.
  EXPECT_LE(medium.shadowResolution, high.shadowResolution);
  EXPECT_LT(low.shadowFilterTaps, high.shadowFilterTaps);
  EXPECT_LT(low.drawDistance, medium.drawDistance);
  EXPECT_LT(medium.drawDistance, high.drawDistance);
  EXPECT_LT(low.resolutionScale, medium.resolutionScale);
  EXPECT_EQ(high.resolutionScale, 1.0f);
}

/// Frames of `seconds` until the level changes, or `most` of them.
int framesUntilAChange(AutoQuality& quality, float seconds, int most = 100000) {
  for (int i = 1; i <= most; ++i) {
    if (quality.frame(seconds)) return i;
  }
  return -1;
}

TEST(AutoQuality, StepsDownWhileFramesAreTooLongAndUpOnlyAfterLongRoom) {
  AutoQuality quality;
  // 5000 frames of 15 ms are 75 seconds of play without a change.
  EXPECT_EQ(framesUntilAChange(quality, 0.015f, 5000), -1) << "frames that fit keep the level";
  EXPECT_EQ(quality.level(), QualityLevel::High);

  EXPECT_GT(framesUntilAChange(quality, 0.030f), 0);
  EXPECT_EQ(quality.level(), QualityLevel::Medium);
  EXPECT_GT(framesUntilAChange(quality, 0.030f), 0);
  EXPECT_EQ(quality.level(), QualityLevel::Low);
  EXPECT_EQ(framesUntilAChange(quality, 0.030f, 5000), -1) << "nothing below low";

  // Kept as the yardstick for the second wait at the end of the test.
  const int firstWait = framesUntilAChange(quality, 0.005f);
  EXPECT_GT(firstWait, 60) << "a second or more of room before stepping up";
  EXPECT_EQ(quality.level(), QualityLevel::Medium);
  // Too slow again: the next try at a higher level waits longer, so levels do not flicker.
  framesUntilAChange(quality, 0.030f);
  EXPECT_EQ(quality.level(), QualityLevel::Low);
  EXPECT_GT(framesUntilAChange(quality, 0.005f), firstWait);
}

TEST(AutoQuality, AFixedStartAndOddFrameLengths) {
  AutoQuality quality(QualityLevel::Low);
  EXPECT_EQ(quality.level(), QualityLevel::Low);
  // From low the only way is up, so a change here would mean that an empty or negative frame
  // length was taken for spare time.
  EXPECT_FALSE(quality.frame(0.0f));
  EXPECT_FALSE(quality.frame(-1.0f));
}

}  // namespace
