/*
 * Drives audio sources through the mixer over simulated time and checks what plays, how loud it is
 * and what the sound device is asked to do. Some tests read the mixer's own records of plays;
 * others attach a recording output and compare its list of calls. Starts and changed fields reach
 * the output when a frame runs, so the order of frames and calls matters in the expected lists.
 * The falloff curve is also tested by itself, without a game.
 */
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
  void start(const engine::VoiceStart& v) override { calls_.push_back(fmt::format("start {} {}", v.clip, v.volume)); }
  void stop(engine::VoiceId) override { calls_.push_back("stop"); }
  void setVolume(engine::VoiceId, float volume) override { calls_.push_back(fmt::format("volume {}", volume)); }
  void setPaused(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }
  void setGain(float gain) override { calls_.push_back(fmt::format("gain {}", gain)); }

 private:
  // Held by reference, so the vector must outlive this output.
  std::vector<std::string>& calls_;
};

class AudioTest : public testing_support::TestGame {
 protected:
  AudioTest() {
    // A half-second clip; the one-shot tests time their steps around this length.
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
  // Attaching an output may itself produce calls, so the list is cleared afterwards and a test
  // sees just what follows.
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
  // The checks fall at 0.4, 0.6 and 1.1 seconds. The 0.5 second roar ends between the first two,
  // and the click, on the default length, between the last two.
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
  // A second frame would show a source that starts again on each frame; the play count below must
  // still be 1.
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
  // A sound played with the listener off is still recorded, but marked as not audible.
  EXPECT_FALSE(mixer.plays().back().audible);
  listener->setEnabled(true);
  EXPECT_TRUE(mixer.isAudible());

  mixer.setPaused(true);
  seconds(2.0);  // a paused one-shot holds
  EXPECT_TRUE(roar.isPlaying());
  mixer.setPaused(false);
  seconds(0.6);
  EXPECT_FALSE(roar.isPlaying());
  // The roar was played before the pause, yet its start is listed after it, because no frame had
  // run until then. The listener's gain changes and the pause are passed on at once. The final
  // stop comes from the clip running out after the resume, since the paused two seconds did not
  // count.
  EXPECT_EQ(calls, (std::vector<std::string>{"gain 0", "gain 1", "pause", "start roar 1", "resume", "stop"}));
}

TEST_F(AudioTest, VolumeWrittenOnAPlayingSourceReachesTheOutput) {
  useRecordingOutput();
  AudioSource& music = source("music", true);
  music.play();
  // Lets the start go out at volume 1 first; without this frame there would be no playing voice
  // whose volume could change.
  frames(1);
  // A plain field write is noticed by the next frame, while setVolume below reaches the output
  // with no frame in between.
  music.volume = 0.15f;
  frames(1);
  music.setVolume(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start music 1", "volume 0.15", "volume 0.5"}));
}

TEST_F(AudioTest, ClipAtAPointIsRecordedAndPlaysOut) {
  engine::playClipAtPoint("missileLaunch", {1, 2, 3}, 0.7f);
  ASSERT_EQ(mixer.plays().size(), 1u);
  EXPECT_EQ(mixer.plays().back().position, glm::vec3(1, 2, 3));
  EXPECT_EQ(mixer.plays().back().source, "");
  EXPECT_FLOAT_EQ(mixer.plays().back().volume, 0.7f);
  EXPECT_EQ(mixer.playingCount(), 1u);
  // This clip has no length in the fixture's table, so the default applies, and 1.1 seconds
  // outlasts it.
  seconds(1.1);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST_F(AudioTest, ASecondListenerIsReported) {
  object("Other").addComponent<engine::AudioListener>();
  EXPECT_TRUE(log.contains("two audio listeners", engine::LogLevel::Warning));
}

TEST(SoundFalloff, FadesFromFullWithinReachToSilenceAtTheFarEdge) {
  using engine::Rolloff;
  struct Case {
    engine::SoundSpace space;
    float distance;
    float gain;
  };
  // Inverse falloff is near distance over distance, rescaled to hit zero at the far edge: at 10
  // with edges 5 and 100, 5/10 is 0.5 and 5/100 is 0.05, giving (0.5 - 0.05) / 0.95, about 0.47.
  // Linear falloff is the share of the span still left: at 60 with edges 10 and 110, 50/100 is
  // 0.5.
  const Case cases[] = {
      {{false, 5, 100, Rolloff::Inverse}, 5000, 1.0f},  // flat: the same everywhere
      {{true, 5, 100, Rolloff::Inverse}, 2, 1.0f},
      {{true, 5, 100, Rolloff::Inverse}, 5, 1.0f},
      {{true, 5, 100, Rolloff::Inverse}, 10, (0.5f - 0.05f) / 0.95f},
      {{true, 5, 100, Rolloff::Inverse}, 100, 0.0f},
      {{true, 5, 100, Rolloff::Inverse}, 200, 0.0f},
      {{true, 10, 110, Rolloff::Linear}, 60, 0.5f},
      {{true, 10, 110, Rolloff::Linear}, 110, 0.0f},
      {{true, 20, 10, Rolloff::Linear}, 15, 0.0f},  // a far edge inside the near one: nothing past it
      {{true, 0, 10, Rolloff::Inverse}, 0, 1.0f},   // no near edge: full at the source itself
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::falloffGain(c.space, c.distance), c.gain, 1e-5f)
        << (c.space.spatial ? "spatial" : "flat") << " " << c.space.minDistance << ".." << c.space.maxDistance << " at "
        << c.distance;
  }
}

TEST_F(AudioTest, RolloffIsWrittenByNameAndAnUnknownOneIsAContentFault) {
  AudioSource& roar = source("roar");
  const engine::FieldDescription* rolloff = roar.description().field("rolloff");
  ASSERT_NE(rolloff, nullptr);
  EXPECT_EQ(rolloff->read(roar), "inverse");
  rolloff->write(roar, "linear", nullptr);
  EXPECT_EQ(roar.rolloff, engine::Rolloff::Linear);
  // An unknown name must throw instead of falling back to some rolloff.
  EXPECT_THROW(rolloff->write(roar, "loud", nullptr), engine::ContentFault);
}

TEST_F(AudioTest, TheRecordSaysHowLoudEachSoundReachedTheListener) {
  useRecordingOutput();
  AudioSource& roar = source("roar", true);
  roar.spatial = true;
  roar.minDistance = 5;
  roar.maxDistance = 100;
  // At 200 the source stands beyond its far edge of 100, so its gain is zero from the start.
  roar.object().transform().setPosition({0, 0, 200});
  roar.play();
  frames(2);
  EXPECT_FALSE(mixer.plays().back().audible);
  EXPECT_EQ(mixer.heardVolume(1), 0.0f);
  EXPECT_EQ(calls.front(), "start roar 0") << "started where it stands, not at full volume";

  roar.object().transform().setPosition({0, 0, 10});  // walks into reach while it plays
  frames(1);
  roar.object().transform().setPosition({0, 0, 50});
  frames(1);
  const engine::PlayRecord& heard = mixer.plays().back();
  EXPECT_TRUE(heard.spatial);
  EXPECT_TRUE(heard.audible);
  // The record keeps the peak while heardVolume gives the present level. With inverse falloff from
  // 5 to 100 the gain is about 0.47 at distance 10 and 0.05 at 50, so moving away must not lower
  // the recorded value.
  EXPECT_NEAR(heard.heard, engine::falloffGain(roar.soundSpace(), 10), 1e-5f) << "the loudest it got";
  EXPECT_NEAR(mixer.heardVolume(1), engine::falloffGain(roar.soundSpace(), 50), 1e-5f);
  EXPECT_FLOAT_EQ(mixer.loudestHeard("roar"), heard.heard);

  engine::playClipAtPoint("boom", {0, 0, 300});
  frames(1);
  EXPECT_TRUE(mixer.plays().back().spatial);
  EXPECT_FALSE(mixer.plays().back().audible) << "a sound at a far point is out of reach";
}

}  // namespace
