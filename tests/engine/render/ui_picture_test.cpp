// Widgets as a player sees them: button states, bars and the minimap picture.

#include "engine/camera/minimap.h"
#include "engine/camera/minimap_mark.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_screen.h"
#include "tests/engine/render/render_fixture.h"

namespace render_tests {
namespace {

using engine::ShapeKind;

// Spread between the strongest and the weakest channel, on the 0..255 scale of averageColour: a
// grey gives 0, the orange below about 217 if drawn unchanged.
float saturation(glm::vec3 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// Turns layout coordinates into the 0..1 shares averageColour takes: {640, 360} gives {0.5, 0.5}.
// This fits the fixture's 320 x 180 picture because it has the same 16:9 shape as the reference.
glm::vec2 share(glm::vec2 referencePixels) { return referencePixels / glm::vec2(1280.0f, 720.0f); }

class UiPictureTest : public RenderTest {};

TEST_F(UiPictureTest, DisabledButtonsLookGreyedOut) {
  auto& ui = canvas();
  const glm::vec4 orange{0.95f, 0.55f, 0.1f, 1.0f};
  for (const char* name : {"Live", "Dead"}) {
    // Both buttons differ only in place and state: Dead lies 600 pixels right of Live, and so does
    // its sampled rect, so the two averages cover matching parts.
    auto& holder = widget(name, ui, {name[0] == 'L' ? 100.0f : 700.0f, 300.0f}, {300, 120});
    holder.addComponent<engine::Image>().color = orange;
    holder.addComponent<engine::Button>().interactable = name[0] == 'L';
  }
  frames(1);
  const PixelImage picture = draw();
  const glm::vec3 live = averageColour(picture, share({180, 340}), share({320, 380}));
  const glm::vec3 dead = averageColour(picture, share({780, 340}), share({920, 380}));
  EXPECT_GT(saturation(live), 150.0f) << "an interactable button shows its colour";
  EXPECT_LT(saturation(dead), saturation(live) * 0.5f);
}

TEST_F(UiPictureTest, HealthBarFillsItsShareOfTheTrack) {
  auto& ui = canvas();
  auto& bar = widget("Health", ui, {100, 40}, {400, 40});
  bar.addComponent<engine::Image>().color = {0.9f, 0.1f, 0.1f, 1.0f};
  auto& slider = bar.addComponent<engine::Slider>();
  // A quarter of the 400 pixel track from x = 100 ends near x = 200, so one sample stays left of
  // that and the other well right of it.
  slider.setValue(0.25f);
  frames(1);
  const PixelImage picture = draw();
  const glm::vec3 filled = averageColour(picture, share({130, 52}), share({180, 68}));
  const glm::vec3 empty = averageColour(picture, share({300, 52}), share({480, 68}));
  EXPECT_GT(filled.r, 150.0f);
  EXPECT_LT(filled.g, 80.0f);
  EXPECT_LT(empty.r, 150.0f) << "past the value the dark track shows";
}

TEST_F(UiPictureTest, OnAWidePictureTheHudReachesItsEdgesOnceTheScreenIsTold) {
  std::string why;
  auto wide = engine::render::HeadlessRenderer::create({400, 180}, why);  // a 20:9 phone
  ASSERT_TRUE(wide) << why;
  auto& corner = object("Pause", &canvas());
  auto& rect = corner.addComponent<engine::UiRect>();
  // Pivot and anchor must agree: the widget's own top-right corner is then pinned to the layout's.
  rect.anchor = rect.pivot = {1.0f, 0.0f};  // the top-right corner
  rect.size = {100.0f, 100.0f};
  corner.addComponent<engine::Image>().color = {0.95f, 0.05f, 0.05f, 1.0f};
  frames(1);
  PixelImage picture = wide->draw(scene());
  auto redness = [&](glm::vec2 from, glm::vec2 to) {
    const glm::vec3 c = averageColour(picture, from, to);
    return c.r - c.g;
  };
  // Untold, the layout is the 1280 x 720 reference, centred between bars: its corner is in.
  EXPECT_LT(redness({0.95f, 0.02f}, {0.99f, 0.2f}), 40.0f);
  // At a quarter scale the reference fills 320 of the 400 pixels, with bars of 40 each side. The
  // 100 pixel widget thus covers x shares 0.8375 to 0.9, and moves to 0.9375 to 1 once the screen
  // is told.
  EXPECT_GT(redness({0.85f, 0.02f}, {0.89f, 0.2f}), 100.0f);
  runtime().service<engine::UiScreen>().showOn({400, 180});
  picture = wide->draw(scene());
  EXPECT_GT(redness({0.95f, 0.02f}, {0.99f, 0.2f}), 100.0f) << "up to the picture's right edge";
  EXPECT_LT(redness({0.75f, 0.02f}, {0.8f, 0.2f}), 40.0f) << "and no wider than its own size";
}

class MinimapPictureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check the lines
    // below would run and could use a camera that was never made.
    if (IsSkipped()) return;
    shape("Ground", ShapeKind::Plane, {0, 0, 0}, {0.2f, 0.5f, 0.2f, 1}, {100, 1, 100});
    shape("Red roof", ShapeKind::Box, {0, 1, 0}, {0.95f, 0.05f, 0.05f, 1}, {30, 2, 30});
    camera().object().transform().setPosition({0, 3, -60});  // the main view sees the roof far off
    camera().object().transform().lookAt({0, 3, 0});
    auto& eye = object("MinimapEye");
    eye.transform().setPosition({0, 40, 0});
    eye.transform().setEulerDegrees({90, 0, 0});
    auto& top = eye.addComponent<engine::Camera>();
    top.orthographic = true;
    // Half the height seen: 20 m from top to bottom, which the 30 m roof more than covers.
    top.orthographicSize = 10.0f;
    top.depth = 1;
    top.viewport = {0.0f, 0.0f, 0.25f, 0.25f};  // lower-left corner
    eye.addComponent<engine::Minimap>();
  }
  // The viewport counts y from the bottom but averageColour from the top, so the corner spans 0.75
  // to 1 here.
  glm::vec3 lowerLeft(const PixelImage& picture) { return averageColour(picture, {0.05f, 0.8f}, {0.2f, 0.95f}); }
  // A 40 pixel square round (1130, 90), the centre of the Map widget the tests place at {1060,
  // 20}.
  glm::vec3 inMapImage(const PixelImage& picture) {
    return averageColour(picture, share({1110, 70}), share({1150, 110}));
  }
};

TEST_F(MinimapPictureTest, WithoutAMinimapImageTheCameraDrawsIntoItsCorner) {
  frames(1);
  const glm::vec3 corner = lowerLeft(draw());
  EXPECT_GT(corner.r, 150.0f) << "straight down onto the red roof";
}

TEST_F(MinimapPictureTest, AMinimapImageShowsTheMapAndHidesWithItsCanvas) {
  auto& ui = canvas();
  auto& map = widget("Map", ui, {1060, 20}, {140, 140});
  map.addComponent<engine::Image>().picture = "minimap";
  frames(1);
  PixelImage picture = draw();
  EXPECT_GT(inMapImage(picture).r, 150.0f) << "the map shows the roof below the eye";
  EXPECT_LT(lowerLeft(picture).r, 150.0f) << "not also in the camera's corner";

  // With the image hidden rather than absent, the camera must not fall back to drawing into its
  // corner; both places are checked.
  ui.setActive(false);  // a panel covers the game
  picture = draw();
  EXPECT_LT(inMapImage(picture).r, 150.0f);
  EXPECT_LT(lowerLeft(picture).r, 150.0f);
}

TEST_F(MinimapPictureTest, MarksShowWhereTheyAreAndThoseOffTheMapSitOnItsRim) {
  auto& ui = canvas();
  widget("Map", ui, {1060, 20}, {140, 140}).addComponent<engine::Image>().picture = "minimap";
  auto mark = [&](const std::string& name, glm::vec3 at, glm::vec4 colour) {
    auto& o = object(name);
    o.transform().setPosition(at);
    auto& m = o.addComponent<engine::MinimapMark>();
    m.color = colour;
    m.size = 32;
    return &o;
  };
  // The map shows 10 m round (0, 0) in its 70 px radius: north (+Z) up, east (+X) right.
  mark("North", {0, 0, 5}, {0.1f, 0.3f, 1.0f, 1});
  // At 30 times the map's radius, this mark must be pulled in to the rim.
  engine::SceneObject* farEast = mark("Far east", {300, 0, 0}, {1.0f, 1.0f, 0.1f, 1});
  frames(1);
  PixelImage picture = draw();
  // Both tests must also reject the red roof behind the marks: its red is too high for blue, its
  // green too low for yellow.
  const auto blue = [](glm::vec3 c) { return c.b > 150 && c.r < 100; };
  const auto yellow = [](glm::vec3 c) { return c.r > 180 && c.g > 180 && c.b < 90; };
  // The map's centre is at (1130, 90); 5 m north is 35 px above it; the rim keeps a 32 px
  // mark's middle 51 px out.
  const glm::vec2 north{1130, 55}, eastRim{1181, 90};
  // The 12 pixel sample is only 3 pixels wide in the picture, and lies well inside the 32 pixel
  // mark.
  EXPECT_TRUE(blue(averageColour(picture, share(north - 6.0f), share(north + 6.0f)))) << "above the middle";
  EXPECT_TRUE(yellow(averageColour(picture, share(eastRim - 6.0f), share(eastRim + 6.0f)))) << "on the rim, east";
  farEast->setActive(false);
  picture = draw();
  EXPECT_FALSE(yellow(averageColour(picture, share(eastRim - 6.0f), share(eastRim + 6.0f)))) << "switched off: gone";
}

}  // namespace
}  // namespace render_tests
