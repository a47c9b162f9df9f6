// The window's events reach the game as its input: keys by name, drags and the wheel as the
// pointer axes, the touch stick as the move vector.

#include "engine/window/window_input.h"

#include "engine/input/input.h"
#include "tests/support/test_game.h"

namespace {

using engine::render::UiScale;
using engine::render::WindowInput;

// Feeds hand-made SDL events through the window's handler and reads the result from the runtime's
// input service. Small helpers build key, mouse and finger events and pass them all through one
// send, with the same window size for scale and handler. Keys and drags can be read straight after
// their event, while the stick is read after a beforeFrame call.
class WindowInputTest : public testing_support::TestGame {
 protected:
  WindowInputTest() : window(runtime()), input(runtime().service<engine::Input>()) {}

  void send(SDL_Event event) { window.handle(event, UiScale::fit(kWindow), kWindow); }
  void key(SDL_Keycode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    send(event);
  }
  void mouseButton(bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    send(event);
  }
  void mouseMove(int x, int y, int dx, int dy) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    send(event);
  }
  // SDL gives finger positions as shares of the window from 0 to 1, unlike the mouse, which comes
  // in pixels.
  void finger(Uint32 type, SDL_FingerID id, glm::vec2 share) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = share.x;
    event.tfinger.y = share.y;
    send(event);
  }

  static constexpr glm::ivec2 kWindow{1280, 720};
  WindowInput window;
  engine::Input& input;
};

TEST_F(WindowInputTest, KeysSteerAttackAndGoBackByTheirGameNames) {
  struct Case {
    SDL_Keycode code;
    const char* name;
  };
  for (const Case& c : {Case{SDLK_w, "W"}, Case{SDLK_LEFT, "Left"}, Case{SDLK_SPACE, "Space"},
                        Case{SDLK_ESCAPE, "Escape"}, Case{SDLK_AC_BACK, "Escape"}}) {
    // Each key is let go before the next case, which matters for the two codes that share
    // "Escape": the second must set it by itself.
    key(c.code, true);
    EXPECT_TRUE(input.isHeld(c.name)) << c.name;
    key(c.code, false);
    EXPECT_FALSE(input.isHeld(c.name)) << c.name;
  }
  key(SDLK_d, true);
  EXPECT_EQ(input.moveVector(), glm::vec2(1, 0));
}

TEST_F(WindowInputTest, DraggingTurnsTheCameraOnlyWhileTheButtonIsDown) {
  mouseMove(600, 300, 40, 0);
  EXPECT_EQ(input.axis("Mouse X"), 0.0f) << "moving without a button does not turn";
  mouseButton(true, 600, 300);
  // The relative motion drives the axes, with y turned round: yrel of -10 reads as +10 times the
  // scale.
  mouseMove(640, 290, 40, -10);
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 40 * WindowInput::kAxisPerPixel);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 10 * WindowInput::kAxisPerPixel) << "up the screen is positive";
  mouseButton(false, 640, 290);
  // A frame has to pass so that the drag's own axis value is gone; the zero below then tells only
  // of the move made after release.
  frames(1);
  mouseMove(680, 290, 40, 0);
  EXPECT_EQ(input.axis("Mouse X"), 0.0f);
}

TEST_F(WindowInputTest, AFingerInTheLowerLeftHoldsTheStick) {
  finger(SDL_FINGERDOWN, 3, {0.15f, 0.75f});
  // The finger lands at 192, 540 in pixels and moves up by 90 to y = 450, enough for a full push.
  finger(SDL_FINGERMOTION, 3, {0.15f, 0.75f - 90.0f / 720.0f});
  window.beforeFrame(1.0f / 60.0f);
  EXPECT_NEAR(input.moveVector().y, 1.0f, 1e-3f) << "a full push up the screen is full speed forward";
  EXPECT_FALSE(window.overlay().empty()) << "the stick shows once the screen is touched";
  finger(SDL_FINGERUP, 3, {0.15f, 0.6f});
  // The lifted finger shows in the move vector after this call, which passes the stick's now empty
  // value on.
  window.beforeFrame(1.0f / 60.0f);
  EXPECT_EQ(input.moveVector(), glm::vec2(0.0f));
}

}  // namespace
