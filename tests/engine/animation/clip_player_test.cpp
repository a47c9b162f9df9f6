/*
 * Plays named clips on a single player and checks where time stands after a known number of
 * seconds. Each test first writes the clip list through the field description, as JSON, then plays
 * and steps frames.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/type_registry.h"
#include "tests/support/test_game.h"

namespace {

using engine::ClipPlayer;
using engine::Json;

class ClipPlayerTest : public testing_support::TestGame {
 protected:
  ClipPlayer& player = object("Stag").addComponent<ClipPlayer>();
  void setClips(const Json& clips) { player.description().field("clips")->write(player, clips, nullptr); }
};

TEST_F(ClipPlayerTest, OneShotClipStopsAtItsEndAndHoldsTheLastPose) {
  // An entry may be a bare name or an object with details.
  setClips(Json::parse(R"(["Walk", {"name": "Death", "length": 0.5}])"));
  ASSERT_TRUE(player.play("Death"));
  EXPECT_TRUE(player.isPlaying("Death"));
  seconds(0.25);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_NEAR(player.time(), 0.25f, 0.02f);
  // The total of 0.75 seconds passes the 0.5 length, so time is held at exactly 0.5 and the clip's
  // name is kept.
  seconds(0.5);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.currentClip(), "Death");
  EXPECT_FLOAT_EQ(player.time(), 0.5f);
}

TEST_F(ClipPlayerTest, LoopingClipWrapsAndPauseStandsStill) {
  setClips(Json::parse(R"([{"name": "Walk", "length": 1.0, "loop": true}])"));
  player.playDefault();
  // 1.5 seconds into a 1.0 second loop leaves 0.5.
  seconds(1.5);
  EXPECT_TRUE(player.isPlaying("Walk"));
  EXPECT_NEAR(player.time(), 0.5f, 0.02f);
  runtime().clock().setTimeScale(0.0f);
  float before = player.time();
  frames(30);
  EXPECT_EQ(player.time(), before);
}

TEST_F(ClipPlayerTest, UnknownClipIsLoggedAndNothingPlays) {
  setClips(Json::parse(R"(["Walk"])"));
  EXPECT_FALSE(player.play("Death"));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(log.contains("ClipPlayer on /Stag has no clip \"Death\"", engine::LogLevel::Error));
}

TEST_F(ClipPlayerTest, BadClipEntriesAreRefused) {
  // In order: an empty name, a length of zero, an unknown key, and an entry that is neither text
  // nor object.
  const char* bad[] = {R"([""])", R"([{"name": "Death", "length": 0}])", R"([{"name": "Death", "speed": 2}])",
                       R"([3])"};
  for (const char* text : bad) EXPECT_THROW(setClips(Json::parse(text)), engine::ContentFault) << text;
}

}  // namespace
