/*
 * Checks where UI rects land on a canvas and which button a point hits, against numbers that
 * follow from a 1280 x 720 reference. Tests build canvas objects, give their children rects
 * through place(), then query engine::layoutRect() or engine::buttonAt() without stepping a frame.
 * The picture's shape reaches the layout through the UiScreen service, so it must be set before
 * the rects are read.
 */
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_screen.h"
#include "tests/support/test_game.h"

namespace {

using LayoutTest = testing_support::TestGame;

// Anchor is a fraction of the parent and pivot a fraction of the rect itself, with y growing
// downwards; position is the offset from one to the other in canvas units. So {0, 1} for both ties
// the lower-left corners together.
engine::UiRect& place(engine::SceneObject& o, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  auto& rect = o.addComponent<engine::UiRect>();
  rect.anchor = anchor;
  rect.pivot = pivot;
  rect.position = position;
  rect.size = size;
  return rect;
}

TEST_F(LayoutTest, RectsNestInsideTheirParents) {
  auto& canvas = object("HUD");
  canvas.addComponent<engine::Canvas>();
  auto& panel = object("Panel", &canvas);
  place(panel, {1, 0}, {1, 0}, {-20, 20}, {200, 100});  // top-right corner, 20 px in
  auto& label = object("Label", &object("Frame", &panel));
  place(label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});

  // Panel spans 1060..1260 by 20..120. Frame has no rect and so fills Panel, which puts Label's
  // centre at (1160, 70) and its edges 50 and 25 to either side.
  engine::ScreenRect rect = engine::layoutRect(label);
  EXPECT_EQ(rect.min, glm::vec2(1110, 45));
  EXPECT_EQ(rect.max, glm::vec2(1210, 95));
}

TEST_F(LayoutTest, PressGoesToTheTopCanvasAndSkipsHiddenOnes) {
  auto makeButton = [&](const char* name, int sortOrder) -> engine::Button& {
    auto& canvas = object(name);
    canvas.addComponent<engine::Canvas>().sortOrder = sortOrder;
    auto& button = object("Button", &canvas);
    place(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    return button.addComponent<engine::Button>();
  };
  engine::Button& low = makeButton("Low", 0);
  engine::Button& high = makeButton("High", 5);
  glm::vec2 centre(640, 360);

  EXPECT_EQ(engine::buttonAt(scene(), centre), &high);
  // Hides the canvas, not the button, so the hit test has to take the parent's state into account.
  high.object().parent()->setActive(false);
  EXPECT_EQ(engine::buttonAt(scene(), centre), &low);
  low.interactable = false;
  EXPECT_EQ(engine::buttonAt(scene(), centre), nullptr);
  EXPECT_EQ(engine::buttonAt(scene(), {10, 10}), nullptr);
}

TEST(CanvasSize, IsTheReferenceWidenedOrMadeTallerToThePictureShape) {
  struct Case {
    glm::ivec2 picture;
    glm::vec2 canvas;
  };
  // The scale is the smaller of width / 1280 and height / 720, and the canvas is the picture
  // divided by it: 2400 x 1080 gives min(1.875, 1.5) = 1.5, hence 1600 x 720. A zero side gives no
  // usable scale, so the reference stands.
  const Case cases[] = {
      {{1280, 720}, {1280, 720}},   {{1920, 1080}, {1280, 720}}, {{2560, 1440}, {1280, 720}},  // 16:9, to the bit
      {{2400, 1080}, {1600, 720}},                                                             // a 20:9 phone
      {{1024, 768}, {1280, 960}},                                                              // a 4:3 tablet
      {{1080, 1080}, {1280, 1280}},                                                            // square
      {{0, 0}, {1280, 720}},        {{800, 0}, {1280, 720}},                                   // minimised
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::canvasSizeFor(c.picture), c.canvas) << c.picture.x << " x " << c.picture.y;
  }
}

TEST_F(LayoutTest, OnAnotherShapeEdgesReachThePictureEdgesAndTheCentreKeepsTheReference) {
  auto& canvas = object("HUD");
  canvas.addComponent<engine::Canvas>();
  auto& pause = object("Pause", &canvas);
  place(pause, {1, 0}, {1, 0}, {-20, 20}, {100, 100});  // top-right corner, 20 px in
  auto& stick = object("Stick", &canvas);
  place(stick, {0, 1}, {0, 1}, {20, -20}, {200, 200});  // bottom-left corner
  auto& dialog = object("Dialog", &canvas);
  place(dialog, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  auto& shade = object("Shade", &canvas);  // no rect: fills the canvas
  pause.addComponent<engine::Button>();

  EXPECT_EQ(engine::layoutRect(shade).max, glm::vec2(1280, 720)) << "no picture shown: the reference";
  runtime().service<engine::UiScreen>().showOn({2400, 1080});
  EXPECT_EQ(engine::layoutRect(shade).max, glm::vec2(1600, 720));
  EXPECT_EQ(engine::layoutRect(pause).min, glm::vec2(1480, 20));
  EXPECT_EQ(engine::layoutRect(stick).min, glm::vec2(20, 500));
  EXPECT_EQ(engine::layoutRect(dialog).min, glm::vec2(160, 0)) << "the reference area stays whole, centred";
  // Pause now spans 1480..1580, so the point hits only if the hit test uses the widened canvas; on
  // the reference the button ends at 1260.
  EXPECT_EQ(engine::buttonAt(scene(), {1560, 60}), pause.getComponent<engine::Button>());

  runtime().service<engine::UiScreen>().showOn({1024, 768});
  // The canvas is now 1280 x 960: 960 - 20 - 200 = 740 for the stick, and (960 - 720) / 2 = 120
  // above the dialog.
  EXPECT_EQ(engine::layoutRect(stick).min, glm::vec2(20, 740));
  EXPECT_EQ(engine::layoutRect(dialog).min, glm::vec2(0, 120));
}

TEST(TextAlignmentField, AcceptsOnlyKnownNames) {
  engine::TextAlignment value = engine::TextAlignment::Center;
  engine::FieldCodec<engine::TextAlignment>::fromJson(value, "right", nullptr);
  EXPECT_EQ(value, engine::TextAlignment::Right);
  EXPECT_THROW(engine::FieldCodec<engine::TextAlignment>::fromJson(value, "middle", nullptr), engine::ContentFault);
  EXPECT_THROW(engine::FieldCodec<engine::TextAlignment>::fromJson(value, 2, nullptr), engine::ContentFault);
}

}  // namespace
