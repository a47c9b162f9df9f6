// The HUD and its panels played as a player plays them: keyboard, gamepad and mouse events
// go through the window's input (WindowInput) into the real gameplay scene.

#include "tests/game/fixtures/gameplay_fixture.h"

#include "engine/core/scene_files.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window_input.h"

#include <gmock/gmock.h>

#include <functional>

namespace gameplay_tests {
namespace {

using engine::render::UiScale;
using engine::render::WindowInput;
using ::testing::ElementsAre;

// The helpers build SDL events and pass them to WindowInput::handle, the path real input takes,
// then run one frame so the game can act on them. Tests call play() first for a fresh level with
// an empty log, send input, and read the panels, the time scale and the recorded calls.
class HudInput : public GameplayTest {
 protected:
  HudInput() : window(runtime()) {
    runtime().setSceneSource(std::make_unique<engine::SceneFiles>(RAMPAGE_CONTENT_DIR));
  }

  /// City level 1 with dinosaur 2 (no wind-up), the objective closed.
  void play() {
    startLevel(1, 1, 2);
    closeDialog();
    frames(1);
    log.clear();
  }

  void send(const SDL_Event& event) { window.handle(event, UiScale::fit(kWindow), kWindow); }
  // Press and release both arrive before the frame runs, so a key tapped within a single frame has
  // to be noticed too.
  void key(SDL_Keycode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = code;
      send(event);
    }
    frames(1);
  }
  void gamepad(SDL_GameControllerButton button) {
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.cbutton.button = static_cast<Uint8>(button);
      send(event);
    }
    frames(1);
  }
  /// A click on the middle of the object at `path`, where the player sees it.
  void clickOn(const std::string& path) {
    // The middle of a box from (100, 40) to (200, 80) is (150, 60). The layout point can serve as
    // a window pixel because kWindow has the HUD layout's own size, 1280 by 720; with another size
    // it would have to be converted. The click goes to whatever lies on top at that point, which
    // may be a panel covering the object.
    const engine::ScreenRect rect = engine::layoutRect(at(path));
    const glm::ivec2 point((rect.min + rect.max) * 0.5f);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = point.x;
      event.button.y = point.y;
      send(event);
    }
    frames(1);
  }
  // Tells whether an attack has taken the button out of use, not whether a panel covers it; under
  // a panel it stays true.
  bool attackReady() { return at("/HUD/attackBtn").getComponent<engine::Button>()->interactable; }
  float timeScale() { return runtime().clock().timeScale(); }

  static constexpr glm::ivec2 kWindow{1280, 720};
  WindowInput window;
};

// A labelled way of giving the same command, so that one test body can run for each device and
// name the one that failed.
struct Way {
  const char* what;
  std::function<void()> send;
};

TEST_F(HudInput, SpaceAndTheGamepadsAAttackAsATapOnTheButtonWould) {
  const Way ways[] = {{"Space", [this] { key(SDLK_SPACE); }},
                      {"gamepad A", [this] { gamepad(SDL_CONTROLLER_BUTTON_A); }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Starts the level again for each device; otherwise the second would find the button still
    // disabled by the first one's attack.
    play();
    way.send();
    EXPECT_FALSE(attackReady());
    EXPECT_TRUE(isOn("/Dinosaurs/dinosaur2/Model/hitBox"));
    EXPECT_EQ(pending("attackEnd"), 1u);
    way.send();
    EXPECT_EQ(pending("attackEnd"), 1u) << "the button is disabled until the attack ends";
  }
}

TEST_F(HudInput, PAndTheGamepadsStartPauseAndResume) {
  const Way ways[] = {{"P", [this] { key(SDLK_p); }},
                      {"gamepad Start", [this] { gamepad(SDL_CONTROLLER_BUTTON_START); }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    play();
    way.send();
    EXPECT_TRUE(isOn("/Panels/pausePanel"));
    EXPECT_EQ(timeScale(), 0.0f);
    // Had the attack gone through under the panel, the button would now be disabled.
    key(SDLK_SPACE);
    EXPECT_TRUE(attackReady()) << "the pause panel covers the attack button";
    // The same key or button resumes. The exact call list below also shows that resuming asks for
    // no second interstitial.
    way.send();
    EXPECT_FALSE(isOn("/Panels/pausePanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    // The scene's own ad component, never started here, has no interstitial to show.
    EXPECT_THAT(serviceCalls(), ElementsAre("ad placement: showPauseInterstitial", "Interstitial Ad Not Ready..."));
  }
}

TEST_F(HudInput, TheBackKeyDoesNothingInPlay) {
  play();
  key(SDLK_ESCAPE);
  gamepad(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(isOn("/Panels/pausePanel"));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(isOn("/HUD"));
  EXPECT_EQ(scene().name(), "GamePlay");
  EXPECT_TRUE(serviceCalls().empty());
}

TEST_F(HudInput, AfterAFailTheHudUnderThePanelIsDead) {
  play();
  manager().GameOver();
  // Drops what the failure itself logged, so that the empty list checked below speaks only for the
  // input that follows.
  log.clear();
  clickOn("/HUD/pauseButton");  // on the fail panel's backdrop
  clickOn("/HUD/attackBtn");
  key(SDLK_p);
  key(SDLK_SPACE);
  EXPECT_FALSE(isOn("/Panels/pausePanel"));
  EXPECT_FALSE(isOn("/miniMapCanvas")) << "nothing resumes over the fail panel";
  EXPECT_TRUE(attackReady());
  EXPECT_TRUE(serviceCalls().empty()) << "no second interstitial";

  // This click also shows that clickOn reaches a button that is on top, so the earlier ones failed
  // because they were covered and not because they missed.
  clickOn("/Panels/levelFailPanel/skipButton");  // the panel's own buttons work
  EXPECT_TRUE(isOn("/Panels/confirmPanel"));
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
}  // namespace gameplay_tests
