// Mouse and finger presses on UI buttons: a press runs on release over the button, sliding
// off cancels, and a disabled button or a hidden canvas takes nothing.

#include "engine/window/pointer_buttons.h"

#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_blocker.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/touch_stick.h"
#include "tests/support/test_game.h"

namespace render_tests {

class PressCounter : public engine::Component {
 public:
  int presses = 0;
  void count() { ++presses; }
};

// The names given here are what the component and operation strings of a binding refer to; the
// fixture's strings have to change along with them, or the button no longer reaches the counter.
RAMPAGE_COMPONENT(PressCounter) { d.operation("count", &PressCounter::count); }

namespace {

class PointerButtonsTest : public testing_support::TestGame {
 protected:
  PointerButtonsTest() {
    auto& canvasObject = object("HUD");
    canvas = &canvasObject.addComponent<engine::Canvas>();
    auto& attack = object("Attack", &canvasObject);
    auto& rect = attack.addComponent<engine::UiRect>();
    rect.anchor = rect.pivot = {1.0f, 1.0f};
    rect.position = {-40.0f, -40.0f};
    rect.size = {160.0f, 160.0f};  // the lower-right corner: 1080..1240 x 520..680
    button = &attack.addComponent<engine::Button>();
    counter = &object("Manager").addComponent<PressCounter>();
    engine::OperationBinding binding;
    binding.target = &counter->object();
    binding.component = "PressCounter";
    binding.operation = "count";
    button->onClick.push_back(binding);
    frames(1);
  }

  engine::Canvas* canvas;
  engine::Button* button;
  PressCounter* counter;
  // Remembers a press between down() and up() by finger id, so both calls for one press must pass
  // the same id.
  engine::render::PointerButtons pointer;
  const glm::vec2 onButton{1160.0f, 600.0f};
  const glm::vec2 offButton{600.0f, 300.0f};
};

TEST_F(PointerButtonsTest, PressRunsWhenLetGoOverTheButton) {
  EXPECT_TRUE(pointer.down(scene(), 1, onButton));
  EXPECT_EQ(pointer.look().held, button) << "looks pressed while held";
  EXPECT_EQ(counter->presses, 0) << "nothing runs until the finger lifts";
  // 30 to the right is x = 1190, still short of the edge at 1240: the finger may move as long as
  // it lifts over the button.
  EXPECT_TRUE(pointer.up(scene(), 1, onButton + glm::vec2(30.0f, 0.0f)));
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(pointer.look().held, nullptr);
}

TEST_F(PointerButtonsTest, SlidingOffTheButtonCancelsThePress) {
  pointer.down(scene(), 1, onButton);
  EXPECT_FALSE(pointer.up(scene(), 1, offButton));
  EXPECT_EQ(counter->presses, 0);
}

TEST_F(PointerButtonsTest, DownOffButtonsIsLeftToTheCamera) {
  EXPECT_FALSE(pointer.down(scene(), 1, offButton));
  EXPECT_FALSE(pointer.up(scene(), 1, onButton)) << "a drag that ends on a button does not press it";
  EXPECT_EQ(counter->presses, 0);
}

TEST_F(PointerButtonsTest, ButtonsThatCannotBePressedTakeNothing) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Case> cases = {
      {"not interactable", [&] { button->setInteractable(false); }},
      {"canvas hidden", [&] { canvas->object().setActive(false); }},
      {"button switched off", [&] { button->object().setActive(false); }},
  };
  for (const Case& unpressable : cases) {
    // The cases share one scene, so each starts from a pressable button; otherwise a later case
    // would be refused because of what an earlier one left behind, and prove nothing.
    button->setInteractable(true);
    canvas->object().setActive(true);
    button->object().setActive(true);
    unpressable.make();
    EXPECT_FALSE(pointer.down(scene(), 1, onButton)) << unpressable.what;
    // Ends touch 1, so that no press stays open into the next case.
    pointer.up(scene(), 1, onButton);
  }
  EXPECT_EQ(counter->presses, 0);
}

TEST_F(PointerButtonsTest, APressOnAModalPanelsBackdropIsThePanelsUntilLetGo) {
  auto& panels = object("Panels");
  panels.addComponent<engine::Canvas>().sortOrder = 10;
  // Without a rect the blocker fills its canvas, and sort order 10 puts that canvas over the HUD.
  object("FailPanel", &panels).addComponent<engine::PressBlocker>();
  EXPECT_TRUE(pointer.down(scene(), 1, onButton)) << "neither the button below nor the camera takes it";
  EXPECT_TRUE(pointer.holdsPress(1));
  EXPECT_EQ(pointer.look().held, nullptr);
  // False because no button ran, the same answer a drag on bare canvas gets; asking holdsPress()
  // before the release is what tells the two apart.
  EXPECT_FALSE(pointer.up(scene(), 1, onButton));
  EXPECT_FALSE(pointer.holdsPress(1));
  EXPECT_EQ(counter->presses, 0);
}

TEST_F(PointerButtonsTest, TwoFingersPressTwoButtonsApart) {
  pointer.down(scene(), 1, onButton);
  // Finger 2 lands on bare canvas. Lifting it first must neither run nor drop the press that
  // finger 1 still holds.
  pointer.down(scene(), 2, offButton);
  EXPECT_FALSE(pointer.up(scene(), 2, offButton));
  EXPECT_TRUE(pointer.up(scene(), 1, onButton));
  EXPECT_EQ(counter->presses, 1);
}

TEST(TouchStick, SteersFromWhereTheFingerLandedUpToFullReach) {
  engine::render::TouchStick stick;
  EXPECT_FALSE(stick.fingerDown(7, {900.0f, 600.0f})) << "the right side is for buttons";
  // The landing point becomes the stick's centre, and value() is the finger's offset from it
  // divided by kReach, with y flipped and the length held to 1.
  ASSERT_TRUE(stick.fingerDown(7, {200.0f, 500.0f}));
  EXPECT_FALSE(stick.fingerDown(8, {220.0f, 520.0f})) << "one finger holds the stick";
  stick.fingerMoved(7, {200.0f, 500.0f - engine::render::TouchStick::kReach * 0.5f});
  EXPECT_NEAR(stick.value().y, 0.5f, 1e-4f) << "up the screen is forward";
  stick.fingerMoved(7, {200.0f + 1000.0f, 500.0f});
  EXPECT_NEAR(stick.value().x, 1.0f, 1e-4f) << "no further than full reach";
  EXPECT_TRUE(stick.fingerUp(7));
  EXPECT_EQ(stick.value(), glm::vec2(0.0f));
}

TEST(TouchStick, KeepsToTheLowerLeftOfACanvasOfAnyShape) {
  engine::render::TouchStick stick;
  stick.setCanvasSize({1280.0f, 960.0f});  // a 4:3 tablet
  // The overlay's first item reaches kReach + 20 to each side of the stick's centre, so adding
  // that to its min corner gives the centre: 170 from the left and 160 up from the bottom of 960.
  EXPECT_EQ(stick.overlay().front().min + engine::render::TouchStick::kReach + 20.0f, glm::vec2(170.0f, 800.0f))
      << "at rest in the lower-left corner";
  // 380 lies below the middle of a 720 canvas but above the middle of this one, so the limit has
  // to follow the canvas height.
  EXPECT_FALSE(stick.fingerDown(7, {200.0f, 380.0f})) << "the upper part is for looking round";
  stick.setCanvasSize({1600.0f, 720.0f});  // a 20:9 phone
  EXPECT_TRUE(stick.fingerDown(7, {600.0f, 500.0f}));
  // The finger is still down, so the new shape must not pull the stick back to its resting place.
  stick.setCanvasSize({1280.0f, 720.0f});
  EXPECT_EQ(stick.overlay().front().min + engine::render::TouchStick::kReach + 20.0f, glm::vec2(600.0f, 500.0f))
      << "a held stick stays under its finger";
}

}  // namespace
}  // namespace render_tests
