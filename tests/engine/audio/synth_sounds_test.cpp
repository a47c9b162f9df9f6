// Every sound the game names is made in code: audible, within range, of a sensible length.

#include "engine/audio/synth_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 22050;

TEST(SynthSounds, EachKindOfClipIsAudibleInRangeAndSensiblyLong) {
  struct Case {
    const char* clip;
    float shortest, longest;  // seconds
  };
  const Case cases[] = {
      {"BtnClick", 0.02f, 0.2f}, {"building_hit", 0.1f, 0.5f}, {"buildingDemolition", 1.0f, 3.0f},
      {"explosion", 0.8f, 2.0f}, {"attack_roar", 1.0f, 2.5f},  {"gunShot", 0.05f, 0.4f},
      {"carHorn", 0.2f, 1.0f},   {"stagDeath", 0.3f, 1.5f},    {"something else", 0.05f, 0.5f},
  };
  for (const Case& c : cases) {
    const std::vector<float> samples = engine::synthesizeClip(c.clip, kRate);
    const float seconds = static_cast<float>(samples.size()) / kRate;
    EXPECT_GE(seconds, c.shortest) << c.clip;
    EXPECT_LE(seconds, c.longest) << c.clip;
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f) << c.clip << " is audible";
    EXPECT_LE(peak, 1.0f) << c.clip;
  }
}

TEST(SynthSounds, MusicLoopsWithoutAClick) {
  const std::vector<float> music = engine::synthesizeClip("bgMusic", kRate);
  ASSERT_GE(music.size(), static_cast<std::size_t>(8 * kRate - 1));
  // The loop's end leads back into its start: no jump bigger than the music's own steps.
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < music.size(); ++i) largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
  EXPECT_LE(std::abs(music.front() - music.back()), largestStep + 1e-3f);
}

}  // namespace
