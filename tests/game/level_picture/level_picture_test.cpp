// City level 1 as the player first sees it, drawn headless from the real gameplay scene: the
// sky above, the ground below, the dinosaur in the middle, the HUD's counter and timer, and
// the pause panel over the game.

#include "engine/core/scene_files.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/button.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"
#include "tests/support/picture_checks.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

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
const Area kTimer{{560 / 1280.0f, 15 / 720.0f}, {720 / 1280.0f, 75 / 720.0f}};
const Area kMiddle{{0.4f, 0.45f}, {0.6f, 0.9f}};
const Area kTopOfTheSky{{0.0f, 0.0f}, {1.0f, 0.04f}};
const Area kGroundAhead{{0.42f, 0.9f}, {0.58f, 1.0f}};

class CityLevelPicture : public testing_support::TestGame {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    renderer_ = engine::render::HeadlessRenderer::create({640, 360}, why);
    if (!renderer_) skipReason_ = why;
  }
  static void TearDownTestSuite() { renderer_.reset(); }

  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no software GL context here: " << skipReason_;
    runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR_FOR_TESTS));
    GameConstants::resetToInitialValues();  // City level 1, dinosaur 1
    ASSERT_TRUE(runtime().loadScene("GamePlay"));
    frames(2);
    // The player reads the objective and closes the box.
    auto* dialog = scene().findComponent<DialogScript>();
    ASSERT_NE(dialog, nullptr);
    dialog->object().getComponentInChildren<engine::Button>()->press();
    frames(30);
  }
  void TearDown() override { GameConstants::resetToInitialValues(); }

  PixelImage draw() { return renderer_->draw(scene()); }
  GamePlayManager& gpm() { return *scene().findComponent<GamePlayManager>(); }

 private:
  static inline std::unique_ptr<engine::render::HeadlessRenderer> renderer_;
  static inline std::string skipReason_;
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
  EXPECT_GT(countPixels(paused, panelButtons, buttonOrange), 800) << "resume, restart and main menu";
  EXPECT_LT(countPixels(game, panelButtons, buttonOrange), 100);
  const Area corner{{0.0f, 0.2f}, {0.3f, 0.6f}};
  float before = glm::dot(average(game, corner), glm::vec3(1));
  float after = glm::dot(average(paused, corner), glm::vec3(1));
  EXPECT_LT(after, before * 0.8f) << "the game behind the panel is dimmed";
}

}  // namespace
