// Each front-end screen as the player sees it, drawn headless from its real scene: the main
// elements are on the picture where the layout puts them, and go when they are switched off.

#include "engine/core/scene_files.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/ad_overlay.h"
#include "engine/store/progress_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/state/game_constants.h"
#include "tests/support/picture_checks.h"
#include "tests/support/picture_game.h"

#include <gtest/gtest.h>

namespace {

using engine::render::PixelImage;
using testing_support::Area;
using testing_support::countPixels;
using testing_support::differingPixels;
using testing_support::layoutArea;

// These colour tests work on channels from 0 to 255 and leave a margin for shading and smoothed
// edges. They overlap: (220, 170, 50) is both title yellow and button orange, so a count means
// something only inside an area where one of the two is expected.
bool titleYellow(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.g < 225 && p.b < 110; }
bool buttonOrange(glm::ivec3 p) { return p.r > 190 && p.g > 90 && p.g < 190 && p.b < 90; }
bool buttonGreen(glm::ivec3 p) { return p.g > 150 && p.r < 130 && p.b < 130; }
// The padlock's silver, not the white of a label.
bool lockSilver(glm::ivec3 p) { return p.r > 195 && p.r < 236 && p.b > p.r && p.b < 245; }
// A looser test than white, for thin text whose edges blend with the background: (210, 210, 210)
// is light but not white.
bool light(glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool white(glm::ivec3 p) { return p.r > 235 && p.g > 235 && p.b > 235; }

// Draws real scenes and checks them in two ways: by counting the pixels of an expected colour
// inside an area, or by comparing pictures taken before and after something changes. The limits
// sit well away from the expected counts, so small drawing differences do not matter.
class ScreenPicture : public testing_support::PictureGame {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp and the test body does not run, so a machine that cannot draw reports
    // a skip, not a failure. TearDown still runs, and the reset there needs no scene.
    if (!canDraw()) GTEST_SKIP() << whyNot();
    runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR_FOR_TESTS));
    GameConstants::resetToInitialValues();
  }
  void TearDown() override { GameConstants::resetToInitialValues(); }

  void open(const std::string& name) {
    ASSERT_TRUE(runtime().loadScene(name));
    frames(2);
  }
  void hide(const std::string& path) {
    // The path must name an object in the open scene. The frame afterwards lets the change take
    // effect before the next draw.
    scene().find(path)->setActive(false);
    frames(1);
  }
};

TEST_F(ScreenPicture, TheMainMenuShowsItsTitleButtonsAndDinosaur) {
  // Without a stored acceptance the privacy panel would open over the menu and cover what is being
  // checked.
  runtime().service<engine::ProgressStore>().setInt("privacy", 1);
  open("MainMenu");
  PixelImage menu = draw();
  // Areas are given as two corners in layout units on a screen 1280 wide, the same width the
  // banner test uses.
  EXPECT_GT(countPixels(menu, layoutArea({220, 50}, {1060, 140}), titleYellow), 2000) << "the title";
  EXPECT_GT(countPixels(menu, layoutArea({90, 280}, {430, 360}), buttonOrange), 2000) << "Play";
  // The dinosaur has no single colour to count, so it is hidden and the two pictures are compared
  // over the place where it stood.
  hide("/Rex");
  EXPECT_GT(differingPixels(menu, draw(), layoutArea({780, 230}, {1000, 480})), 1500) << "the T-rex on the right";
}

TEST_F(ScreenPicture, TheFirstLaunchOpensOnThePrivacyPanel) {
  open("MainMenu");
  PixelImage panel = draw();
  EXPECT_GT(countPixels(panel, layoutArea({350, 465}, {550, 530}), buttonGreen), 1500) << "Accept";
  EXPECT_GT(countPixels(panel, layoutArea({300, 250}, {980, 400}), light), 800) << "the policy text";
  hide("/Panels/privacyPanel");
  // The same area is counted again with the panel gone, which proves that the green came from the
  // button. The limit is 100, not 0, to allow for stray green in the menu behind.
  EXPECT_LT(countPixels(draw(), layoutArea({350, 465}, {550, 530}), buttonGreen), 100);
}

TEST_F(ScreenPicture, TheDinosaurScreenShowsTheDinosaurAndItsName) {
  open("CharacterSelection");
  PixelImage screen = draw();
  EXPECT_GT(countPixels(screen, layoutArea({500, 470}, {780, 530}), titleYellow), 500) << "\"Raptor\"";
  EXPECT_GT(countPixels(screen, layoutArea({480, 600}, {800, 685}), buttonGreen), 2000) << "Select";
  // Only the model is hidden, so the plinth stays and the difference comes from the raptor.
  hide("/Turntable/Dino1/Model");
  EXPECT_GT(differingPixels(screen, draw(), layoutArea({460, 270}, {820, 470})), 1000) << "the raptor on its plinth";
}

TEST_F(ScreenPicture, TheLevelScreenLocksAllButTheFirstLevelOfAFreshGame) {
  open("LevelSelection");
  PixelImage screen = draw();
  // Both areas are 190 by 140, the second 230 further right, so their counts can be compared
  // directly.
  const Area first = layoutArea({200, 240}, {390, 380});
  const Area second = layoutArea({430, 240}, {620, 380});
  EXPECT_GT(countPixels(screen, first, buttonOrange), 5000) << "level 1 open";
  EXPECT_LT(countPixels(screen, first, lockSilver), 50);
  EXPECT_GT(countPixels(screen, second, lockSilver), 400) << "level 2 under its lock";
  // A locked level still has its orange button, but dimmed below the colour test: under 500 pixels
  // here against more than 5000 for level 1.
  EXPECT_LT(countPixels(screen, second, buttonOrange), 500) << "and dimmed";
}

TEST_F(ScreenPicture, TheLoadingScreenCoversTheLevelScreenWithItsBar) {
  open("LevelSelection");
  PixelImage levels = draw();
  // The loading screen is switched on directly, without pressing a level, so the picture is taken
  // with no level load under way.
  scene().find("/Loading/loading")->setActive(true);
  frames(1);
  PixelImage loading = draw();
  EXPECT_GT(countPixels(loading, layoutArea({420, 250}, {860, 340}), white), 1000) << "\"Loading...\"";
  // The area is 880 by 320, about 281,600 square units, so 20,000 changed pixels is far more than
  // the text and bar of a see-through screen would be likely to give by chance.
  EXPECT_GT(differingPixels(levels, loading, layoutArea({200, 240}, {1080, 560})), 20000) << "the levels are covered";
}

TEST_F(ScreenPicture, TheVehicleScreenShowsTwoDistinctCarsWithTheirNames) {
  open("VehicleSelection");
  PixelImage saloon = draw();
  const Area name = layoutArea({440, 510}, {840, 570});
  EXPECT_GT(countPixels(saloon, name, titleYellow), 800) << "\"Luxury Saloon\"";
  // A fresh game opens on the first car, so one press of next brings up the second.
  scene().find("/UI/nextButton")->getComponent<engine::Button>()->press();
  frames(1);
  PixelImage coupe = draw();
  EXPECT_GT(countPixels(coupe, name, titleYellow), 800) << "\"HunchBack Coupe\"";
  // Both names are the same yellow and pass the same count, so the cars themselves are compared to
  // show that the screen really changed.
  EXPECT_GT(differingPixels(saloon, coupe, layoutArea({360, 250}, {920, 500})), 3000) << "another car";
}

// Once the ad services have started, the banner sits at the top centre of every screen: no
// title or label of a screen may lie under it.
TEST_F(ScreenPicture, TheBannerCoversNoTextOfAnyScreen) {
  const glm::vec2 bannerSize = engine::render::AdOverlayLayout::kBannerSize;
  // Half of the width left over goes on each side: a banner 320 wide, for example, would run from
  // 480 to 800.
  const glm::vec2 bannerMin{(1280.0f - bannerSize.x) / 2.0f, 0.0f};
  const glm::vec2 bannerMax = bannerMin + bannerSize;
  runtime().service<engine::ProgressStore>().setInt("privacy", 1);
  for (const char* screen : {"MainMenu", "CharacterSelection", "ModeSelection", "LevelSelection", "VehicleSelection"}) {
    SCOPED_TRACE(screen);
    open(screen);
    scene().forEachObject([&](engine::SceneObject& object) {
      // Hidden objects are passed over, since a text that is not drawn cannot be covered.
      if (!object.activeInHierarchy() || object.getComponent<engine::Text>() == nullptr) return;
      engine::ScreenRect rect = engine::layoutRect(object);
      // Two rectangles overlap when each starts before the other ends on both axes. The
      // comparisons are strict, so a text that begins exactly at the banner's lower edge passes.
      bool under =
          rect.min.x < bannerMax.x && rect.max.x > bannerMin.x && rect.min.y < bannerMax.y && rect.max.y > bannerMin.y;
      // EXPECT keeps the walk going after a failure, so one run lists every covered text by its
      // path, with the screen's name from the trace.
      EXPECT_FALSE(under) << object.path() << " lies under the banner";
    });
  }
}

TEST_F(ScreenPicture, TheFocusedButtonIsRinged) {
  runtime().service<engine::ProgressStore>().setInt("privacy", 1);
  open("MainMenu");
  PixelImage before = draw();
  runtime().service<engine::Input>().tap("Down");
  frames(1);
  PixelImage focused = draw();
  // A thin strip across the top edge of Play: the button area used above starts at x 90 and y 280,
  // and this one starts 4 further left and runs from y 272 to 284, where a ring would pass.
  const Area playEdge = layoutArea({86, 272}, {434, 284});
  // The count is measured against the picture before the key press, because white that was already
  // there says nothing about focus.
  EXPECT_GT(countPixels(focused, playEdge, white), countPixels(before, playEdge, white) + 100)
      << "a white ring on Play";
}

}  // namespace
