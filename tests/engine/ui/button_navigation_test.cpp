// Moving between buttons with the arrows and the stick, and pressing with Enter: the focus
// goes to the nearest button in the direction, stays on the topmost canvas, and presses only
// what a player could press.

#include "engine/ui/button_navigation.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "tests/engine/ui/probe_target.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

namespace {

using engine::Button;

// Fixture with one canvas of five buttons and a probe that records presses. Larger y is lower on
// the screen, so A and B at -50 are the top row.
class ButtonNavigationTest : public testing_support::TestGame {
 protected:
  ButtonNavigationTest() {
    menu = &object("Menu");
    menu->addComponent<engine::Canvas>();
    // A 2 x 2 grid: A B on top, C D below, and a far button E to the right of B.
    a = &button("A", {-100, -50}, menu);
    b = &button("B", {100, -50}, menu);
    c = &button("C", {-100, 50}, menu);
    d = &button("D", {100, 50}, menu);
    e = &button("E", {400, -40}, menu);
    nav = &object("Navigation").addComponent<engine::ButtonNavigation>();
  }

  // Makes a 120 x 60 button whose click calls "say" on the probe with the button's own name, so
  // the probe's calls tell which button was pressed and in what order.
  Button& button(const std::string& name, glm::vec2 position, engine::SceneObject* canvas) {
    engine::SceneObject& o = object(name, canvas);
    auto& rect = o.addComponent<engine::UiRect>();
    rect.position = position;
    rect.size = {120, 60};
    auto& button = o.addComponent<Button>();
    engine::OperationBinding binding;
    binding.targetPath = "/Probe";
    binding.component = "ProbeTarget";
    binding.operation = "say";
    binding.arguments = engine::Json::array({name});
    button.onClick.push_back(binding);
    return button;
  }

  // A tap is only noticed when a frame runs, so each key gets a frame of its own and steps cannot
  // merge.
  void key(const char* name) {
    runtime().service<engine::Input>().tap(name);
    frames(1);
  }
  std::string focusedName() { return nav->focused ? nav->focused->object().name() : "none"; }

  // Initialised before the constructor's body runs, so the object at "/Probe" that the bindings
  // name exists before any button does.
  ui_tests::ProbeTarget& probe = object("Probe").addComponent<ui_tests::ProbeTarget>();
  engine::SceneObject* menu;
  Button *a, *b, *c, *d, *e;
  engine::ButtonNavigation* nav;
};

// Enter with nothing focused must press nothing. The first arrow only gives the focus a place to
// start, whatever its direction.
TEST_F(ButtonNavigationTest, NothingIsFocusedUntilTheFirstStepWhichLandsOnTheFirstButton) {
  frames(1);
  EXPECT_EQ(focusedName(), "none");
  key("Enter");
  EXPECT_TRUE(probe.calls.empty());
  key("Down");
  EXPECT_EQ(focusedName(), "A");
}

TEST_F(ButtonNavigationTest, ArrowsStepToTheNearestButtonThatWay) {
  key("Right");  // first step: A
  struct Step {
    const char* key;
    const char* to;
  };
  // The second Left finds nothing beyond A and stays, without wrapping round. The last Down goes
  // from E at (400, -40) to D at (100, 50): D is far to the side, but only C and D lie lower, and
  // C is farther.
  for (Step step : {Step{"Right", "B"}, Step{"Down", "D"}, Step{"Left", "C"}, Step{"Up", "A"}, Step{"Left", "A"},
                    Step{"Right", "B"}, Step{"Right", "E"}, Step{"Down", "D"}}) {
    key(step.key);
    EXPECT_EQ(focusedName(), step.to) << "after " << step.key;
  }
}

// A lean counts once however many frames it lasts, and the stick has to come back to the centre
// before it can step again.
TEST_F(ButtonNavigationTest, TheStickStepsOncePerLean) {
  auto& input = runtime().service<engine::Input>();
  key("Up");  // A
  input.setStick({1.0f, 0.0f});
  frames(5);
  EXPECT_EQ(focusedName(), "B") << "held over, one step";
  input.setStick({0.0f, 0.0f});
  frames(1);
  // The stick's y grows upwards while the screen's grows downwards, so -1 leads from B at y -50 to
  // D at y 50.
  input.setStick({0.0f, -1.0f});
  frames(1);
  EXPECT_EQ(focusedName(), "D") << "the stick's down is down the screen";
}

TEST_F(ButtonNavigationTest, EnterAndSpacePressTheFocusedButton) {
  key("Right");
  key("Enter");
  key("Down");
  key("Space");
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"say A", "say C"}));
}

// The focus is still on A when the panel appears, so Enter must check the canvas again at the time
// of the press. The next arrow then lands on the panel's button, and once the panel is hidden an
// arrow starts again from the first button behind it.
TEST_F(ButtonNavigationTest, APanelOnAHigherCanvasHoldsTheFocusAndTheScreenBehindWaits) {
  key("Right");  // A
  engine::SceneObject& panel = object("Panel");
  panel.addComponent<engine::Canvas>().sortOrder = 10;
  Button& yes = button("Yes", {0, 0}, &panel);
  frames(1);
  key("Enter");
  EXPECT_TRUE(probe.calls.empty()) << "A is behind the panel";
  key("Down");
  EXPECT_EQ(nav->focused.get(), &yes);
  key("Enter");
  EXPECT_EQ(probe.calls, std::vector<std::string>{"say Yes"});
  panel.setActive(false);
  key("Up");
  EXPECT_EQ(focusedName(), "A") << "back on the screen";
}

TEST_F(ButtonNavigationTest, ButtonsAPlayerCannotPressAreSkipped) {
  b->setInteractable(false);
  key("Right");  // A
  key("Right");
  // From A, D is 200 across and 100 down, about 224 away, while E is 500 across.
  EXPECT_EQ(focusedName(), "D") << "B is skipped; D is nearer than E";
  key("Enter");
  EXPECT_EQ(probe.calls, std::vector<std::string>{"say D"});
}

}  // namespace
