// What the player hears in the real levels. The shared level roots hold the Jungle's lions and
// elephants in City levels too, a kilometre away: they roar there, and must not be heard.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/scene_files.h"

#include <algorithm>

namespace gameplay_tests {
namespace {

constexpr int kCity = 1;
constexpr int kJungle = 2;

// Plays the real levels and then reads the mixer's record of plays. A sound too far away to hear
// is recorded as well, so whether an animal roared and whether it was heard are checked apart.
class LevelSound : public GameplayTest {
 protected:
  LevelSound() { runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR)); }
  engine::AudioMixer& mixer() { return runtime().service<engine::AudioMixer>(); }
};

TEST_F(LevelSound, JungleAnimalsAreHeardInTheJungleAndNeverInTheCity) {
  struct Case {
    int mode;
    int level;
    const char* clip;
    bool heard;
  };
  const Case cases[] = {
      {kCity, 3, "lion_roar", false},  {kCity, 5, "elephant_trumpet", false},
      {kCity, 7, "lion_roar", false},  {kCity, 7, "elephant_trumpet", false},
      {kJungle, 3, "lion_roar", true}, {kJungle, 5, "elephant_trumpet", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.mode == kCity ? "City " : "Jungle ") << c.level << ", " << c.clip);
    // Cleared before the level starts, so that an earlier case's roars, heard or not, do not count
    // for this one.
    mixer().clearPlays();
    startLevel(c.mode, c.level);
    closeDialog();
    seconds(4.0);
    // Without this check the City cases would also pass if the animals never made a sound.
    ASSERT_GT(mixer().playCount(c.clip), 0u) << "the animals roar in this level";
    EXPECT_EQ(mixer().loudestHeard(c.clip) > 0.0f, c.heard) << "loudest " << mixer().loudestHeard(c.clip);
    // Each roar must be spatial, since it is distance that silences the animals in the City.
    for (const engine::PlayRecord& play : mixer().plays()) {
      if (play.clip == c.clip) {
        EXPECT_TRUE(play.spatial) << play.source;
      }
    }
  }
}

TEST_F(LevelSound, MusicIsFlatAndHeardWhereverTheCameraIs) {
  startLevel(kCity, 7);
  closeDialog();
  seconds(1.0);
  const auto& plays = mixer().plays();
  auto music = std::find_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "gameplay_theme"; });
  ASSERT_NE(music, plays.end());
  // A flat sound does not fade with distance, so the music reaches the player wherever the level
  // puts the camera.
  EXPECT_FALSE(music->spatial);
  EXPECT_TRUE(music->audible);
}

}  // namespace
}  // namespace gameplay_tests
