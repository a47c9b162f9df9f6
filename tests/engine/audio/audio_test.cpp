#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

#include <fmt/format.h>

namespace {

using engine::AudioMixer;
using engine::AudioSource;

/// Writes down what the mixer asks of the sound device.
class RecordingOutput : public engine::AudioOutput {
 public:
  explicit RecordingOutput(std::vector<std::string>& calls) : calls_(calls) {}
  void start(const engine::VoiceStart& v) override { calls_.push_back("start " + v.clip); }
  void stop(engine::VoiceId) override { calls_.push_back("stop"); }
  void setVolume(engine::VoiceId, float volume) override { calls_.push_back(fmt::format("volume {}", volume)); }
  void setPaused(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }
  void setGain(float gain) override { calls_.push_back(fmt::format("gain {}", gain)); }

 private:
  std::vector<std::string>& calls_;
};

class AudioTest : public testing_support::TestGame {
 protected:
  AudioTest() {
    mixer.clipLengths().set("roar", 0.5f);
    listener = &object("Camera").addComponent<engine::AudioListener>();
  }
  // The recording output writes into `calls`, which goes before the runtime does.
  ~AudioTest() override { mixer.setOutput(nullptr); }
  AudioSource& source(const std::string& clip, bool loop = false) {
    auto& s = object("Lion").addComponent<AudioSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
  }
  void useRecordingOutput() {
    mixer.setOutput(std::make_unique<RecordingOutput>(calls));
    calls.clear();
  }

  AudioMixer& mixer = runtime().service<AudioMixer>();
  engine::AudioListener* listener = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AudioTest, OneShotsEndAfterTheirLengthAndLoopsPlayOn) {
  AudioSource& roar = source("roar");
  AudioSource& click = source("click");  // not in the table: the default length
  AudioSource& music = source("music", true);
  roar.object().transform().setPosition({4, 0, 2});
  roar.play();
  click.play();
  music.play();
  seconds(0.4);
  EXPECT_TRUE(roar.isPlaying());
  seconds(0.2);
  EXPECT_FALSE(roar.isPlaying());
  EXPECT_TRUE(click.isPlaying());
  seconds(0.5);
  EXPECT_FALSE(click.isPlaying());
  seconds(5.0);
  EXPECT_TRUE(music.isPlaying());
  music.stop();
  EXPECT_FALSE(music.isPlaying());

  ASSERT_EQ(mixer.plays().size(), 3u);
  const engine::PlayRecord& first = mixer.plays().front();
  EXPECT_EQ(first.clip, "roar");
  EXPECT_EQ(first.position, glm::vec3(4, 0, 2));
  EXPECT_EQ(first.source, "/Lion");
  EXPECT_TRUE(first.audible);
}

TEST_F(AudioTest, SwitchingASourceOffStopsItAndPlayOnStartPlaysOnce) {
  AudioSource& music = source("music", true);
  music.playOnStart = true;
  frames(2);
  EXPECT_TRUE(music.isPlaying());
  music.object().setActive(false);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(mixer.playCount("music"), 1u);
}

TEST_F(AudioTest, ListenerAndGlobalPauseSilenceTheScene) {
  useRecordingOutput();
  AudioSource& roar = source("roar");
  listener->setEnabled(false);
  EXPECT_FALSE(mixer.isAudible());
  roar.play();
  EXPECT_FALSE(mixer.plays().back().audible);
  listener->setEnabled(true);
  EXPECT_TRUE(mixer.isAudible());

  mixer.setPaused(true);
  seconds(2.0);  // a paused one-shot holds
  EXPECT_TRUE(roar.isPlaying());
  mixer.setPaused(false);
  seconds(0.6);
  EXPECT_FALSE(roar.isPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"gain 0", "start roar", "gain 1", "pause", "resume", "stop"}));
}

TEST_F(AudioTest, VolumeWrittenOnAPlayingSourceReachesTheOutput) {
  useRecordingOutput();
  AudioSource& music = source("music", true);
  music.play();
  music.volume = 0.15f;
  frames(1);
  music.setVolume(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start music", "volume 0.15", "volume 0.5"}));
}

TEST_F(AudioTest, ClipAtAPointIsRecordedAndPlaysOut) {
  engine::playClipAtPoint("missileLaunch", {1, 2, 3}, 0.7f);
  ASSERT_EQ(mixer.plays().size(), 1u);
  EXPECT_EQ(mixer.plays().back().position, glm::vec3(1, 2, 3));
  EXPECT_EQ(mixer.plays().back().source, "");
  EXPECT_FLOAT_EQ(mixer.plays().back().volume, 0.7f);
  EXPECT_EQ(mixer.playingCount(), 1u);
  seconds(1.1);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST_F(AudioTest, ASecondListenerIsReported) {
  object("Other").addComponent<engine::AudioListener>();
  EXPECT_TRUE(log.contains("two audio listeners", engine::LogLevel::Warning));
}

}  // namespace
