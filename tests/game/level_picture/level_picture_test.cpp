// Levels as the player first sees them, drawn headless from the real gameplay scene. City
// level 1: the sky above, the ground below, the dinosaur in the middle, the HUD's counter and
// timer, and the pause panel over the game. Jungle level 1: the minimap with the ground and
// the level's targets, and every dinosaur a body, not a pole, from the follow camera.

#include "engine/core/scene_files.h"
#include "engine/ui/button.h"

#include <glm/gtx/component_wise.hpp>
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"
#include "tests/support/picture_checks.h"
#include "tests/support/picture_game.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using engine::render::PixelImage;

using testing_support::Area;
using testing_support::average;
using testing_support::countPixels;
using testing_support::differingPixels;

bool whiteText(glm::ivec3 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
bool buttonOrange(glm::ivec3 p) { return p.r > 190 && p.g > 90 && p.g < 190 && p.b < 90; }

// The HUD's places in its 1280x720 layout, as shares of the screen.
const Area kBuildingCounter{{20 / 1280.0f, 20 / 720.0f}, {240 / 1280.0f, 64 / 720.0f}};
const Area kTimer{{585 / 1280.0f, 78 / 720.0f}, {695 / 1280.0f, 112 / 720.0f}};
const Area kMiddle{{0.4f, 0.45f}, {0.6f, 0.9f}};
const Area kTopOfTheSky{{0.0f, 0.0f}, {1.0f, 0.04f}};
const Area kGroundAhead{{0.42f, 0.9f}, {0.58f, 1.0f}};

class LevelPicture : public testing_support::PictureGame {
 protected:
  /// Starts `level` of `mode` with `dinosaur` and closes the objective box.
  void play(int mode, int level, int dinosaur) {
    if (!canDraw()) GTEST_SKIP() << whyNot();
    runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR_FOR_TESTS));
    GameConstants::resetToInitialValues();
    GameConstants::activeMode = mode;
    GameConstants::activeLevel = level;
    GameConstants::activeCharacter = dinosaur;
    ASSERT_TRUE(runtime().loadScene("GamePlay"));
    frames(2);
    // The player reads the objective and closes the box.
    auto* dialog = scene().findComponent<DialogScript>();
    ASSERT_NE(dialog, nullptr);
    dialog->object().getComponentInChildren<engine::Button>()->press();
    frames(30);
  }
  void TearDown() override { GameConstants::resetToInitialValues(); }

  GamePlayManager& gpm() { return *scene().findComponent<GamePlayManager>(); }
};

class CityLevelPicture : public LevelPicture {
 protected:
  void SetUp() override { play(1, 1, 1); }
};

TEST_F(CityLevelPicture, SkyAboveGroundBelowAndTheDinosaurInTheMiddle) {
  PixelImage game = draw();
  glm::vec3 sky = average(game, kTopOfTheSky);
  EXPECT_GT(sky.b, sky.r + 20) << "the top of the picture is sky blue";
  glm::vec3 ground = average(game, kGroundAhead);
  EXPECT_LT(std::abs(ground.b - ground.r), 40.0f) << "the ground ahead is grey street, not sky";

  gpm().dinosaur1->setActive(false);
  PixelImage withoutDinosaur = draw();
  EXPECT_GT(differingPixels(game, withoutDinosaur, kMiddle), 400) << "the dinosaur stands in the middle";
}

TEST_F(CityLevelPicture, TheCounterAndTheTimerAreDrawnOnTheHud) {
  PixelImage game = draw();
  EXPECT_GT(countPixels(game, kBuildingCounter, whiteText), 15) << "\"0 / 1\" on the building counter";
  EXPECT_GT(countPixels(game, kTimer, whiteText), 30) << "the countdown";

  gpm().mainCanvas->setActive(false);
  PixelImage withoutHud = draw();
  EXPECT_LT(countPixels(withoutHud, kBuildingCounter, whiteText), 5);
  // The level's target building stands behind the countdown, its windows light too.
  EXPECT_GT(differingPixels(game, withoutHud, kTimer), 30);
}

TEST_F(CityLevelPicture, ThePausePanelShowsOverTheDimmedGame) {
  PixelImage game = draw();
  gpm().pauseGame();
  frames(1);
  PixelImage paused = draw();
  const Area panelButtons{{0.4f, 0.35f}, {0.6f, 0.7f}};
  // The raptor in the middle of the game is a warm brown too; the buttons add far more.
  EXPECT_GT(countPixels(paused, panelButtons, buttonOrange), countPixels(game, panelButtons, buttonOrange) + 800)
      << "resume, restart and main menu";
  const Area corner{{0.0f, 0.2f}, {0.3f, 0.6f}};
  float before = glm::dot(average(game, corner), glm::vec3(1));
  float after = glm::dot(average(paused, corner), glm::vec3(1));
  EXPECT_LT(after, before * 0.8f) << "the game behind the panel is dimmed";
}

class JungleLevelPicture : public LevelPicture {};

// The minimap's disc in the lower left of the HUD: 200 px across, centred at (120, 600).
const Area kMinimap{{40 / 1280.0f, 520 / 720.0f}, {200 / 1280.0f, 680 / 720.0f}};

TEST_F(JungleLevelPicture, TheMinimapShowsTheGroundAndTheStagsToHunt) {
  play(2, 1, 3);
  PixelImage game = draw();
  const int area = int(kMinimap.to.x * game.width - kMinimap.from.x * game.width) *
                   int(kMinimap.to.y * game.height - kMinimap.from.y * game.height);
  const auto grass = [](glm::ivec3 p) { return p.g > p.r + 25 && p.g > p.b + 25; };
  const auto targetDot = [](glm::ivec3 p) { return p.r > 200 && p.g > 160 && p.b < 80; };
  EXPECT_GT(countPixels(game, kMinimap, grass), area / 2) << "the Jungle's ground, seen from above";
  EXPECT_GT(countPixels(game, Area{{0, 0.68f}, {0.18f, 1}}, targetDot), 20) << "dots for the stags";
}

// A pixel of the dinosaur itself: changed by it, and not merely darkened, as its shadow
// darkens the grass.
bool isBody(glm::u8vec4 with, glm::u8vec4 without) {
  const glm::vec3 a(with), b(without);
  if (glm::compMax(glm::abs(a - b)) <= 40.0f) return false;
  const glm::vec3 ratio = a / glm::max(b, glm::vec3(1.0f));
  const bool darker = glm::all(glm::lessThanEqual(a, b + 5.0f));
  return !(darker && glm::compMax(ratio) - glm::compMin(ratio) < 0.15f);
}

// Straight from behind, as the follow camera first sees it: the widest row of the dinosaur's
// picture. A body with haunches and a tail's root spans a sixteenth of the screen or more; the
// slim ones used to show a pole half as wide.
TEST_F(JungleLevelPicture, EveryDinosaurHasABodyFromBehind) {
  const std::array dinosaurs{&GamePlayManager::dinosaur1, &GamePlayManager::dinosaur2, &GamePlayManager::dinosaur3,
                             &GamePlayManager::dinosaur4, &GamePlayManager::dinosaur5};
  for (int dinosaur = 1; dinosaur <= 5; ++dinosaur) {
    SCOPED_TRACE(testing::Message() << "dinosaur " << dinosaur);
    play(2, 1, dinosaur);
    PixelImage with = draw();
    (gpm().*dinosaurs[dinosaur - 1])->setActive(false);
    PixelImage without = draw();
    int widest = 0;
    for (int y = 0; y < with.height; ++y) {
      int left = with.width, right = -1;
      for (int x = 0; x < with.width; ++x) {
        if (!isBody(with.at(x, y), without.at(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
      if (right < left) continue;
      widest = std::max(widest, right - left + 1);
    }
    EXPECT_GE(widest, with.width / 16);
  }
}

}  // namespace
