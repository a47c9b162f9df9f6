// What a player hears: sources at different distances and sides, mixed by the sound
// library into memory as it would be for a sound card.

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_output.h"
#include "engine/core/scene_object.h"
#include "tests/support/test_game.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using engine::OpenAlOutput;

struct Levels {
  double left = 0.0;
  double right = 0.0;
  double total() const { return std::sqrt(left * left + right * right); }
};

struct Placed {
  glm::vec3 position;
  bool spatial = true;
};

class SpatialSoundTest : public testing_support::TestGame {
 protected:
  SpatialSoundTest() {
    object("Camera").addComponent<engine::AudioListener>();
    auto output = OpenAlOutput::openLoopback();
    loopback = output.get();
    mixer.setOutput(std::move(output));
  }
  ~SpatialSoundTest() override { mixer.setOutput(nullptr); }

  // Plays the same steady clip from every place at once and measures a quarter second of
  // the mix, after the mixer has placed the voices for the frame.
  Levels hear(const std::vector<Placed>& places) {
    std::vector<AudioSource*> sources;
    for (const Placed& place : places) {
      auto& source = object("Source").addComponent<AudioSource>();
      source.clip = "music";
      source.loop = true;
      source.spatial = place.spatial;
      source.object().transform().setPosition(place.position);
      source.play();
      sources.push_back(&source);
    }
    frames(1);
    std::vector<float> mix(2 * OpenAlOutput::kSampleRate / 4);
    loopback->render(mix);
    for (AudioSource* source : sources) source->object().setActive(false);
    Levels levels;
    for (std::size_t i = 0; i < mix.size(); i += 2) {
      levels.left += mix[i] * mix[i];
      levels.right += mix[i + 1] * mix[i + 1];
    }
    const double frameCount = static_cast<double>(mix.size() / 2);
    return {std::sqrt(levels.left / frameCount), std::sqrt(levels.right / frameCount)};
  }

  AudioMixer& mixer = runtime().service<AudioMixer>();
  OpenAlOutput* loopback = nullptr;
};

TEST_F(SpatialSoundTest, NearAndFarSoundsOnEitherSideReachTheEarsAsPlaced) {
  ASSERT_NE(loopback, nullptr);
  const Levels flat = hear({{{30, 0, 0}, false}});
  ASSERT_GT(flat.total(), 0.01);
  EXPECT_NEAR(flat.left, flat.right, 0.01 * flat.total()) << "a flat sound sits in the middle wherever it is";

  const Levels nearRight = hear({{{3, 0, 0}}});  // within the full-volume distance
  const Levels farLeft = hear({{{-40, 0, 0}}});
  const Levels ahead = hear({{{0, 0, 3}}});
  EXPECT_GT(nearRight.right, 3.0 * nearRight.left);
  EXPECT_GT(farLeft.left, 3.0 * farLeft.right);
  EXPECT_NEAR(ahead.left, ahead.right, 0.01 * ahead.total());
  const Levels closer = hear({{{1, 0, 0}}});
  EXPECT_NEAR(closer.total(), nearRight.total(), 0.02 * nearRight.total()) << "full volume within reach";
  const float fade = engine::falloffGain({.spatial = true}, 40.0f);
  EXPECT_NEAR(farLeft.total() / nearRight.total(), fade, 0.1 * fade);

  // Both at once: the near one on the right outweighs the far one on the left.
  const Levels both = hear({{{3, 0, 0}}, {{-40, 0, 0}}});
  EXPECT_GT(both.right, 2.0 * both.left);
  EXPECT_GT(both.left, nearRight.left) << "the far sound still adds to the left ear";

  EXPECT_EQ(hear({{{-150, 0, 0}}}).total(), 0.0) << "past the far edge nothing is heard";
}

TEST_F(SpatialSoundTest, TurningTheListenerSwapsTheSides) {
  ASSERT_NE(loopback, nullptr);
  scene().find("/Camera")->transform().setEulerDegrees({0, 180, 0});
  const Levels heard = hear({{{3, 0, 0}}});
  EXPECT_GT(heard.left, 3.0 * heard.right);
}

TEST_F(SpatialSoundTest, TheGlobalPauseAndAListenerSwitchedOffSilenceTheMix) {
  ASSERT_NE(loopback, nullptr);
  auto& ears = *scene().find("/Camera")->getComponent<engine::AudioListener>();
  struct Case {
    bool paused;
    bool listening;
    bool heard;
  };
  for (const Case c :
       {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
    mixer.setPaused(c.paused);
    ears.setEnabled(c.listening);
    EXPECT_EQ(hear({{{0, 0, 3}}}).total() > 0.0, c.heard) << "paused " << c.paused << ", listening " << c.listening;
  }

  // A sound asked for under the pause (an ad over the game) starts when the pause ends.
  mixer.setPaused(true);
  auto& music = object("Music").addComponent<AudioSource>();
  music.clip = "music";
  music.loop = true;
  music.play();
  frames(1);
  mixer.setPaused(false);
  std::vector<float> mix(2 * OpenAlOutput::kSampleRate / 10);
  loopback->render(mix);
  EXPECT_TRUE(std::any_of(mix.begin(), mix.end(), [](float sample) { return sample != 0.0f; }));
}

// Without a sound card the libraries would print a screen of lines of their own; the game
// says once that it plays silent, and nothing else reaches the terminal.
TEST(SoundDevice, OpensQuietlyOrSaysOnceThatTheGamePlaysSilent) {
  engine::LogRecorder log;
  testing::internal::CaptureStderr();
  std::unique_ptr<OpenAlOutput> device = OpenAlOutput::openDevice();
  std::unique_ptr<OpenAlOutput> memory = OpenAlOutput::openLoopback();
  memory.reset();
  device.reset();
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed.find("ALSA"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("AL lib"), std::string::npos) << printed;
  EXPECT_LE(log.count(engine::LogLevel::Warning), 1u);
  if (log.count(engine::LogLevel::Warning) == 1) {
    EXPECT_TRUE(log.contains("the game plays silent", engine::LogLevel::Warning));
  }
}

}  // namespace
