// Level 9 of the real gameplay scene, played by the bot: it has no count to meet, only the
// compound's main gate to reach past laser fences, swinging blades, burning oil and the chain
// bridge. The bot must get out with the small dinosaur that winds up (1) and the big one (5),
// in either mode, within the level's time.

#include "tests/support/test_game.h"

#include "app/autoplay/autoplay_bot.h"
#include "engine/core/scene_files.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

#include <gtest/gtest.h>

#include <sstream>

namespace autoplay_tests {
namespace {

struct EscapeRun {
  int mode;
  int character;
};

class EscapeLevel : public testing_support::TestGame, public testing::WithParamInterface<EscapeRun> {
 protected:
  EscapeLevel() { runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR)); }
};

TEST_P(EscapeLevel, TheBotWalksOutThroughTheMainGate) {
  GameConstants::resetToInitialValues();
  GameConstants::activeMode = GetParam().mode;
  GameConstants::activeLevel = 9;
  GameConstants::activeCharacter = GetParam().character;
  ASSERT_TRUE(runtime().loadScene("GamePlay"));

  std::ostringstream out;
  autoplay::Outcome outcome = autoplay::playLevel(runtime(), out, game::levelTimeLimit(1, 9), 1.0f / 60.0f);
  SCOPED_TRACE(out.str());
  ASSERT_EQ(outcome, autoplay::Outcome::Completed);
  EXPECT_TRUE(log.contains("player triggered", engine::LogLevel::Info)) << "through the \"End\" trigger";
  EXPECT_FALSE(log.contains("player triggered True") || log.contains("player triggered False"))
      << "no obstacle touched";
  EXPECT_FALSE(log.contains("chain broke")) << "the bridge stands";
  auto& gpm = *scene().findComponent<GamePlayManager>();
  glm::vec3 at = gpm.AL->dinosaur->transform().position();
  EXPECT_NEAR(at.z, -340.0f, 4.0f) << "in the gateway";
  EXPECT_EQ(GameConstants::activeLevel, 10);
  EXPECT_EQ(errors(), 0u) << log.joined();
}

INSTANTIATE_TEST_SUITE_P(Dinosaurs, EscapeLevel,
                         testing::Values(EscapeRun{1, 1}, EscapeRun{1, 5}, EscapeRun{2, 1}, EscapeRun{2, 5}),
                         [](const testing::TestParamInfo<EscapeRun>& info) {
                           return std::string(info.param.mode == 1 ? "City" : "Jungle") + "Dinosaur" +
                                  std::to_string(info.param.character);
                         });

}  // namespace
}  // namespace autoplay_tests
