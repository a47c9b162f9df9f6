// What a player sees of a small scene: checked on the pixels of a headless frame.

#include "engine/motion/screen_fade.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/overhead_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_fixture.h"

namespace render_tests {
namespace {

using engine::ShapeKind;

class FramePictureTest : public RenderTest {
 protected:
  void buildGroundAndBox() {
    shape("Ground", ShapeKind::Plane, {0, 0, 0}, {0.25f, 0.6f, 0.2f, 1}, {200, 1, 200});
    // A unit box centred at y = 0.5 stands exactly on the ground plane at y = 0.
    shape("Crate", ShapeKind::Box, {0, 0.5f, 0}, {0.9f, 0.08f, 0.06f, 1});
  }
};

TEST_F(FramePictureTest, ShowsSkyAboveGroundBelowAndTheBoxInTheMiddle) {
  buildGroundAndBox();
  frames(1);
  const PixelImage picture = draw();

  // Regions are given as fractions of the picture, with y = 0 at the top, so this is the uppermost
  // 8 percent. Averages run from 0 to 255.
  const glm::vec3 sky = averageColour(picture, {0.0f, 0.0f}, {1.0f, 0.08f});
  // Comparing channels with each other leaves room for changes in lighting that an exact colour
  // would not.
  EXPECT_GT(sky.b, sky.r + 30) << "sky at the top should be blue";
  const glm::vec3 ground = averageColour(picture, {0.0f, 0.9f}, {1.0f, 1.0f});
  EXPECT_GT(ground.g, ground.r + 30) << "ground at the bottom should be green";
  EXPECT_GT(ground.g, ground.b + 30);
  const glm::vec3 box = averageColour(picture, {0.48f, 0.46f}, {0.52f, 0.54f});
  EXPECT_GT(box.r, 120) << "red box near the centre";
  EXPECT_LT(box.g, 60);
}

TEST_F(FramePictureTest, ObjectsSwitchedOffAreNotDrawn) {
  buildGroundAndBox();
  scene().find("Crate")->setActive(false);
  frames(1);
  const glm::vec3 centre = averageColour(draw(), {0.48f, 0.46f}, {0.52f, 0.54f});
  // The crate is far more red than green and the ground the reverse, so this comparison alone
  // tells which of them is seen.
  EXPECT_LT(centre.r, centre.g) << "only ground where the box was";
}

TEST_F(FramePictureTest, TheEnginesRightIsThePicturesRight) {
  shape("Right", ShapeKind::Sphere, {3, 0.5f, 0}, {0.1f, 0.2f, 0.95f, 1}, glm::vec3(2.5f));
  frames(1);
  const PixelImage picture = draw();
  // The two regions mirror each other about the middle of the picture, so a flipped image would
  // swap their averages and fail.
  const glm::vec3 right = averageColour(picture, {0.6f, 0.45f}, {0.68f, 0.55f});
  const glm::vec3 left = averageColour(picture, {0.32f, 0.45f}, {0.4f, 0.55f});
  EXPECT_GT(right.b - right.r, left.b - left.r + 60) << "+X lies to the right of a camera looking along +Z";
}

TEST_F(FramePictureTest, TextIsDrawnInsideItsRectOnAPanelOverTheGame) {
  buildGroundAndBox();
  auto& ui = canvas();
  // Covers 320 to 960 across and 160 to 560 down, which takes in the middle of the 1280 x 720
  // layout where the crate appears.
  auto& panel = widget("Panel", ui, {320, 160}, {640, 400});
  const glm::vec4 panelColour{0.1f, 0.1f, 0.35f, 1.0f};
  panel.addComponent<engine::Image>().color = panelColour;
  auto& label = widget("Label", panel, {40, 40}, {560, 80});
  auto& text = label.addComponent<engine::Text>();
  text.text = "PAUSED";
  text.fontSize = 64;
  frames(1);
  const PixelImage picture = draw();

  // Over the box: the panel hides the game.
  const glm::vec3 underPanel = averageColour(picture, {0.45f, 0.65f}, {0.55f, 0.7f});
  EXPECT_NEAR(underPanel.b, panelColour.b * 255, 30);
  EXPECT_LT(underPanel.r, 60) << "the red box is covered";
  // Inside the label's rect: light glyph pixels on the dark panel.
  const glm::vec2 from{(320 + 40) / 1280.0f, (160 + 40) / 720.0f};
  // The label begins 40 inside the panel and is 560 x 80, so it ends at 600 and 120 from the
  // panel's corner. In fractions it reaches down to 280 / 720 = 0.39, well above the strip from
  // 0.5 to 0.6 checked for stray glyphs.
  const glm::vec2 to{(320 + 600) / 1280.0f, (160 + 120) / 720.0f};
  EXPECT_GT(pixelsDifferentFrom(picture, from, to, glm::vec3(panelColour) * 255.0f, 60), 100);
  // Outside the label, further down the panel: no glyphs.
  EXPECT_EQ(pixelsDifferentFrom(picture, {from.x, 0.5f}, {to.x, 0.6f}, glm::vec3(panelColour) * 255.0f, 60), 0);
}

TEST_F(FramePictureTest, EachLineOfACentredTextIsCentredOnItsOwn) {
  auto& ui = canvas();
  auto& panel = widget("Panel", ui, {0, 0}, {1280, 720});
  panel.addComponent<engine::Image>().color = {0, 0, 0, 1};
  // Spans 140 to 1140, so its centre is 640, the middle of the layout.
  auto& label = widget("Label", panel, {140, 160}, {1000, 400});
  auto& text = label.addComponent<engine::Text>();
  text.text = "MMMMMMMM\nMM";
  text.fontSize = 96;
  frames(1);
  const PixelImage picture = draw();
  // The short second line, in the lower half of the text, lies round the middle of the screen.
  const glm::vec3 black(0.0f);
  const int middle = pixelsDifferentFrom(picture, {0.42f, 0.5f}, {0.58f, 0.7f}, black, 80);
  // If the lines were centred only as one block, the short line would start under the first letter
  // of the long one and could leave pixels here.
  const int leftEdge = pixelsDifferentFrom(picture, {0.1f, 0.5f}, {0.3f, 0.7f}, black, 80);
  EXPECT_GT(middle, 50);
  EXPECT_EQ(leftEdge, 0) << "the short line is not left at the long one's left edge";
}

TEST_F(FramePictureTest, AnOverheadBarShowsOverItsObjectUnderTheHud) {
  buildGroundAndBox();
  auto& person = object("Person");
  auto& slider = person.addComponent<engine::Slider>();
  slider.setRange(0, 100);
  slider.setValue(100);
  auto& bar = person.addComponent<engine::OverheadBar>();
  bar.height = 2.0f;
  bar.size = {3.0f, 0.5f};
  bar.color = {1.0f, 0.0f, 1.0f, 1.0f};
  frames(1);
  // From (0, 4, -10) looking at the box, the bar 2 m up lies a little above the middle.
  const glm::vec2 from{0.45f, 0.3f};
  const glm::vec2 to{0.55f, 0.45f};
  // Counts nearly pure magenta pixels in the region. Sky, ground and crate are blue, green and
  // red, so none of them has strong red and blue together with little green.
  const auto magentaPixels = [&](const PixelImage& picture) {
    int count = 0;
    for (int y = static_cast<int>(from.y * picture.height); y < static_cast<int>(to.y * picture.height); ++y) {
      for (int x = static_cast<int>(from.x * picture.width); x < static_cast<int>(to.x * picture.width); ++x) {
        const glm::u8vec4 p = picture.at(x, y);
        count += p.r > 200 && p.g < 60 && p.b > 200;
      }
    }
    return count;
  };
  EXPECT_GT(magentaPixels(draw()), 20);

  // No frame runs between these changes and the next draw, so the picture must follow the slider's
  // current value directly.
  slider.setValue(0);
  EXPECT_EQ(magentaPixels(draw()), 0) << "empty: hidden";
  // The slider is filled again first, so that only the disabled bar can explain the missing
  // pixels. The bar is likewise switched back on before the panel covers it.
  slider.setValue(100);
  bar.setEnabled(false);
  EXPECT_EQ(magentaPixels(draw()), 0) << "switched off";
  bar.setEnabled(true);
  auto& ui = canvas();
  widget("Panel", ui, {0, 0}, {1280, 720}).addComponent<engine::Image>().color = {0.1f, 0.1f, 0.35f, 1.0f};
  EXPECT_EQ(magentaPixels(draw()), 0) << "a panel of the HUD lies over it";
}

TEST_F(FramePictureTest, ScreenFadeCoversEverythingAtItsOpacity) {
  buildGroundAndBox();
  auto& fade = object("Fade").addComponent<engine::ScreenFade>();
  fade.opacity = 1.0f;
  frames(1);
  // Counts every pixel of the picture that is not almost black, so even one uncovered spot at the
  // edge fails.
  EXPECT_EQ(pixelsDifferentFrom(draw(), {0, 0}, {1, 1}, glm::vec3(0.0f), 2), 0);

  fade.opacity = 0.5f;
  const glm::vec3 sky = averageColour(draw(), {0.0f, 0.0f}, {1.0f, 0.08f});
  // The lower bound shows that the sky still comes through at half opacity, the upper one that it
  // is darkened.
  EXPECT_GT(sky.b, 40);
  EXPECT_LT(sky.b, 150) << "half a fade darkens";
}

TEST_F(FramePictureTest, SkyRotationTurnsTheClouds) {
  camera().object().transform().lookAt({0, 12, 10});  // mostly sky
  frames(1);
  const PixelImage still = draw();
  // Nothing else changes and no frame runs between the two pictures, so each difference comes from
  // the rotation.
  sky().material().setFloat("_Rotation", 40.0f);
  const PixelImage turned = draw();
  int changed = 0;
  // Counts differing bytes, four to a pixel, and not pixels; the limit below is a twentieth of all
  // bytes.
  for (std::size_t i = 0; i < still.rgba.size(); ++i) changed += still.rgba[i] != turned.rgba[i];
  EXPECT_GT(changed, static_cast<int>(still.rgba.size() / 20));
}

TEST_F(FramePictureTest, ScrollingTextureOffsetMovesTheSurface) {
  auto& floor = shape("Floor", ShapeKind::Plane, {0, 0, 0}, {1, 1, 1, 1}, {40, 1, 40});
  // A pattern is needed here, since a plain floor would look the same after its texture moved.
  floor.material().texture = "checker";
  frames(1);
  const PixelImage before = draw();
  floor.material().setTextureOffset("_MainTex", {0.06f, 0.0f});
  const PixelImage after = draw();
  int changed = 0;
  for (std::size_t i = 0; i < before.rgba.size(); ++i) changed += before.rgba[i] != after.rgba[i];
  EXPECT_GT(changed, 1000);
}

TEST_F(FramePictureTest, OddContentDrawsTheRestAndWarnsOncePerUnknownTexture) {
  buildGroundAndBox();
  // Each of these shapes strains the drawing in its own way: no extent at all, negative scale,
  // extreme proportions, and a texture name that isn't known, used by two shapes.
  shape("Flat", ShapeKind::Box, {1, 1, 0}, {1, 1, 1, 1}, {0, 0, 0});
  shape("Inside out", ShapeKind::Sphere, {-1, 1, 0}, {1, 1, 1, 1}, {-1, 2, -1});
  shape("Needle", ShapeKind::Capsule, {2, 1, 0}, {1, 1, 1, 1}, {0.01f, 500, 0.01f});
  shape("Mystery", ShapeKind::Box, {-2, 1, 0}, {1, 1, 1, 1}).material().texture = "plaid";
  shape("Mystery too", ShapeKind::Box, {-3, 1, 0}, {1, 1, 1, 1}).material().texture = "plaid";
  object("No slots").addComponent<engine::ShapeRenderer>().materials.push_back(nullptr);
  auto& ui = canvas();
  auto& huge = widget("Huge", ui, {0, 0}, {100, 100}).addComponent<engine::Text>();
  huge.text = "Rampage";
  huge.fontSize = 100000;
  frames(1);
  draw();
  // A camera without a usable view comes second, after a normal picture. That makes two draws with
  // the unknown texture, so the single warning must hold across pictures as well as across shapes.
  camera().fieldOfView = 0.0f;
  camera().nearClip = -1.0f;
  const PixelImage picture = draw();
  EXPECT_EQ(picture.width, kSize.x);
  EXPECT_EQ(errors(), 0u);
  int warnings = 0;
  for (const auto& line : log.lines()) warnings += line.text.find("\"plaid\"") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(FramePictureTest, ParticlesShowWhereTheEmitterSendsThem) {
  auto& spout = object("Sparks");
  spout.transform().setPosition({0, 2, 0});
  auto& emitter = spout.addComponent<engine::ParticleEmitter>();
  // With automatic play off, the burst below is the only source of particles. Zero speed keeps
  // them at the spout, and a lifetime of 10 outlasts the frames run here.
  emitter.playOnStart = false;
  emitter.startSize = 1.0f;
  emitter.startSpeed = 0.0f;
  emitter.lifetime = 10.0f;
  emitter.color = {1.0f, 0.9f, 0.1f, 1.0f};
  frames(1);
  const glm::vec3 before = averageColour(draw(), {0.485f, 0.35f}, {0.515f, 0.4f});
  emitter.burst(20);
  frames(2);
  const glm::vec3 after = averageColour(draw(), {0.485f, 0.35f}, {0.515f, 0.4f});
  // Yellow raises red and lowers blue against the sky, so the difference between the channels
  // grows on both counts.
  EXPECT_GT(after.r - after.b, before.r - before.b + 80) << "yellow sparks over the sky";
}

}  // namespace
}  // namespace render_tests
