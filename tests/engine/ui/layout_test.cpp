/*
 * Places rectangles on a 1280 x 720 canvas and checks where they land and which button a point
 * hits. Layout works down from the canvas, with each rectangle placed inside the nearest one above
 * it, and hit testing uses the result from the topmost canvas down. A last test covers reading the
 * text alignment from its name.
 */
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_game.h"

namespace {

using LayoutTest = testing_support::TestGame;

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

  // The panel's top-right corner is at (1280 - 20, 0 + 20), so it spans (1060, 20) to (1260, 120)
  // with its centre at (1160, 70). Frame has no rectangle and passes the panel's on, so the 100 x
  // 50 label reaches 50 and 25 either way from that centre.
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
  // The middle of the screen, where both buttons lie exactly on top of each other, so only the
  // canvas order can decide.
  glm::vec2 centre(640, 360);

  EXPECT_EQ(engine::buttonAt(scene(), centre), &high);
  high.object().parent()->setActive(false);
  EXPECT_EQ(engine::buttonAt(scene(), centre), &low);
  low.interactable = false;
  EXPECT_EQ(engine::buttonAt(scene(), centre), nullptr);
  EXPECT_EQ(engine::buttonAt(scene(), {10, 10}), nullptr);
}

TEST(TextAlignmentField, AcceptsOnlyKnownNames) {
  engine::TextAlignment value = engine::TextAlignment::Center;
  engine::FieldCodec<engine::TextAlignment>::fromJson(value, "right", nullptr);
  EXPECT_EQ(value, engine::TextAlignment::Right);
  EXPECT_THROW(engine::FieldCodec<engine::TextAlignment>::fromJson(value, "middle", nullptr), engine::ContentFault);
  // A number is refused as well; the enum's numeric values are no substitute for its names.
  EXPECT_THROW(engine::FieldCodec<engine::TextAlignment>::fromJson(value, 2, nullptr), engine::ContentFault);
}

}  // namespace
