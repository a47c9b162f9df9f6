// A shown modal panel takes every press behind it, whether it comes from a pointer, a key
// shortcut or a script; its own buttons and what is drawn over it stay live.

#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/press_blocker.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_game.h"

#include <gmock/gmock.h>

namespace ui_tests {

// Records the presses and shows or hides the panel, as a pause button and its resume do.
class PanelSwitch : public engine::Component {
 public:
  engine::ObjectHandle panel;
  std::vector<std::string> presses;
  void attack() { presses.push_back("attack"); }
  void pause() {
    presses.push_back("pause");
    panel->setActive(true);
  }
  void resume() {
    presses.push_back("resume");
    panel->setActive(false);
  }
};

RAMPAGE_COMPONENT(PanelSwitch) {
  d.operation("attack", &PanelSwitch::attack);
  d.operation("pause", &PanelSwitch::pause);
  d.operation("resume", &PanelSwitch::resume);
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A HUD with an attack button (Space) in the lower right and a pause button (P) in the upper
// right; over it, a panel canvas whose pause panel fills the screen, with a resume button (P)
// in the middle; over that, a top canvas with one button in the upper left.
class ModalPanelTest : public testing_support::TestGame {
 protected:
  ModalPanelTest() : input(runtime().service<engine::Input>()) {
    auto& manager = object("Manager");
    switcher = &manager.addComponent<PanelSwitch>();
    auto& hud = canvas("HUD", 0);
    attack = &button(hud, "Attack", {1, 1}, "attack", "Space");
    pause = &button(hud, "Pause", {1, 0}, "pause", "P");
    auto& panels = canvas("Panels", 10);
    panel = &object("PausePanel", &panels, false);
    panel->addComponent<engine::PressBlocker>();
    resume = &button(*panel, "Resume", {0.5f, 0.5f}, "resume", "P");
    top = &button(canvas("Top", 20), "Top", {0, 0}, "attack", "");
    switcher->panel.reset(panel);
    frames(1);
  }

  engine::SceneObject& canvas(const std::string& name, int sortOrder) {
    auto& o = object(name);
    o.addComponent<engine::Canvas>().sortOrder = sortOrder;
    return o;
  }
  engine::Button& button(engine::SceneObject& parent, const std::string& name, glm::vec2 corner,
                         const std::string& operation, const std::string& key) {
    auto& o = object(name, &parent);
    auto& rect = o.addComponent<engine::UiRect>();
    rect.anchor = rect.pivot = corner;
    rect.size = {100, 100};
    auto& b = o.addComponent<engine::Button>();
    engine::OperationBinding binding;
    binding.target = &switcher->object();
    binding.component = "PanelSwitch";
    binding.operation = operation;
    b.onClick.push_back(binding);
    if (!key.empty()) o.addComponent<engine::KeyShortcut>().key = key;
    return b;
  }
  void tap(const char* key) {
    input.tap(key);
    frames(1);
  }

  engine::Input& input;
  PanelSwitch* switcher;
  engine::Button* attack;
  engine::Button* pause;
  engine::Button* resume;
  engine::Button* top;
  engine::SceneObject* panel;
  const glm::vec2 onAttack{1230, 670}, onPause{1230, 50}, onResume{640, 360}, onTop{50, 50}, bare{640, 600};
};

TEST_F(ModalPanelTest, PressesBehindAShownPanelLandOnItsBackdrop) {
  struct Case {
    glm::vec2 point;
    engine::Button* shut;   // what takes the press with the panel hidden
    engine::Button* shown;  // and with it shown (null: the backdrop)
  };
  const Case cases[] = {{onAttack, attack, nullptr},
                        {onPause, pause, nullptr},
                        {bare, nullptr, nullptr},
                        {onResume, nullptr, resume},
                        {onTop, top, top}};
  for (bool shown : {false, true}) {
    panel->setActive(shown);
    for (const Case& c : cases) {
      const engine::UiHit hit = engine::uiHitAt(scene(), c.point);
      EXPECT_EQ(hit.button, shown ? c.shown : c.shut) << "panel shown " << shown << " at " << c.point.x;
      EXPECT_EQ(hit.blocker, shown && !hit.button ? panel : nullptr) << "panel shown " << shown;
    }
    EXPECT_EQ(engine::blockerOver(scene(), *attack), shown ? panel : nullptr);
    EXPECT_EQ(engine::blockerOver(scene(), *top), nullptr) << "drawn over the panel";
  }
  EXPECT_EQ(engine::blockerOver(scene(), *resume), nullptr) << "the panel's own button";
  panel->getComponent<engine::PressBlocker>()->setEnabled(false);
  EXPECT_EQ(engine::uiHitAt(scene(), onAttack).button, attack) << "a disabled blocker takes nothing";
}

TEST_F(ModalPanelTest, KeysPressTheirButtonsOnlyWhereATapWould) {
  tap("Space");
  tap("P");
  EXPECT_THAT(switcher->presses, ElementsAre("attack", "pause")) << "the panel P opened waits for the next P";
  EXPECT_TRUE(panel->activeSelf());

  tap("Space");
  EXPECT_THAT(switcher->presses, ElementsAre("attack", "pause")) << "the panel covers the attack button";
  tap("P");
  EXPECT_THAT(switcher->presses, ElementsAre("attack", "pause", "resume"));
  EXPECT_FALSE(panel->activeSelf());

  input.press("Space");
  frames(3);
  EXPECT_EQ(switcher->presses.size(), 4u) << "a held key presses once";
  input.release("Space");
  attack->setInteractable(false);
  tap("Space");
  EXPECT_EQ(switcher->presses.size(), 4u) << "a disabled button stays disabled";
  EXPECT_EQ(errors(), 0u);
}

TEST_F(ModalPanelTest, AShortcutWithAnUnknownKeyOrNoButtonIsAFault) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Off);  // the recorder still hears them
  object("Bad", scene().find("/HUD")).addComponent<engine::KeyShortcut>().key = "Spacebar";
  frames(1);
  EXPECT_EQ(errors(), 1u);
  EXPECT_THAT(log.lines().back().text, ::testing::HasSubstr("\"Spacebar\" is no key"));
  object("Lonely").addComponent<engine::KeyShortcut>().key = "Space";
  frames(1);
  EXPECT_THAT(log.lines().back().text, ::testing::HasSubstr("needs a Button"));
  tap("Space");
  EXPECT_THAT(switcher->presses, ElementsAre("attack"));
}

}  // namespace
}  // namespace ui_tests
