// A full-screen ad takes the window's input: the game hears no presses, whatever was held is
// let go, and the close button closes the ad only once it shows.

#include "engine/window/ad_cover_input.h"

#include "engine/ads/local_ad_service.h"
#include "engine/input/input.h"
#include "engine/render/ad_overlay.h"
#include "engine/ui/ui_screen.h"
#include "tests/support/test_game.h"

#include <algorithm>

namespace {

using engine::AdFormat;
using engine::render::AdCoverInput;
using engine::render::UiScale;

constexpr glm::ivec2 kWindow{1280, 720};
constexpr const char* kUnit = "0123456789abcdef";

class AdCoverInputTest : public testing_support::TestGame {
 protected:
  // Leaves an interstitial loaded but not shown: the 1.1 seconds let the load finish, so a test
  // can call show() straight away.
  AdCoverInputTest() : ads(*engine::localAdServiceOf(runtime())), cover(runtime()) {
    addScene("Empty", [](engine::Scene&) {});
    runtime().loadScene("Empty");
    ads.subscribe(AdFormat::Interstitial, engine::AdEvent::Clicked,
                  [this](const std::string&, const engine::AdEventInfo&) { ++clicks; });
    ads.initialize();
    frames(1);
    ads.load(AdFormat::Interstitial, kUnit);
    seconds(1.1);
  }
  // Feeds one event to the cover and returns its answer: true when the ad takes it, false when it
  // is left to the game. `at` matters only for mouse buttons, `key` only for other events.
  bool send(Uint32 type, glm::ivec2 at = {0, 0}, SDL_Keycode key = SDLK_SPACE, glm::ivec2 window = kWindow) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
      // SDL_Event is a union: the key code written above shares storage with the mouse fields, so
      // the event is zeroed before those are filled in.
      event = SDL_Event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = at.x;
      event.button.y = at.y;
    }
    return cover.handle(event, UiScale::fit(window), window);
  }
  void click(glm::ivec2 at, glm::ivec2 window = kWindow) {
    send(SDL_MOUSEBUTTONDOWN, at, SDLK_SPACE, window);
    send(SDL_MOUSEBUTTONUP, at, SDLK_SPACE, window);
  }

  engine::LocalAdService& ads;
  AdCoverInput cover;
  int clicks = 0;
};

TEST_F(AdCoverInputTest, WithNoAdUpTheGameGetsEverything) {
  EXPECT_FALSE(send(SDL_KEYDOWN));
  EXPECT_FALSE(send(SDL_MOUSEBUTTONDOWN, {640, 360}));
}

TEST_F(AdCoverInputTest, AnAdUpTakesThePressesAndLetsGoOfWhatWasHeld) {
  auto& input = runtime().service<engine::Input>();
  input.press("W");
  frames(1);
  ads.show(AdFormat::Interstitial, kUnit);
  EXPECT_TRUE(send(SDL_KEYDOWN));
  // This lets go of Space, not W, so the release of W seen below has to come from the ad being up.
  EXPECT_FALSE(send(SDL_KEYUP));  // a let-go still reaches the game
  frames(1);
  EXPECT_FALSE(input.isHeld("W"));
}

TEST_F(AdCoverInputTest, TheCloseButtonClosesTheAdOnceItShowsAndTheCreativeTakesClicks) {
  ads.show(AdFormat::Interstitial, kUnit);
  const glm::ivec2 closeButton{1216, 60};
  click(closeButton);
  EXPECT_TRUE(ads.shown());
  click({640, 360});
  frames(1);
  // The total since the ad came up, so the early press in the corner did not count as a click on
  // the creative.
  EXPECT_EQ(clicks, 1);
  seconds(3.0);
  click(closeButton);
  EXPECT_FALSE(ads.shown());
}

TEST_F(AdCoverInputTest, OnAWidePhoneTheCoverFillsTheScreenAndTheCloseButtonIsWhereItIsDrawn) {
  const glm::ivec2 phone{2400, 1080};
  // The overlay takes its shape from this service, while click() hands the cover a window size;
  // both must be the phone's for the drawn and the pressed button to match.
  runtime().service<engine::UiScreen>().showOn(phone);
  ads.show(AdFormat::Interstitial, kUnit);
  seconds(3.0);
  const std::vector<engine::render::UiItem> items = engine::render::adOverlayOf(runtime());
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().min, glm::vec2(0, 0));
  EXPECT_EQ(items.front().max, glm::vec2(1600, 720)) << "the cover reaches both sides";
  const auto button = std::find_if(items.begin(), items.end(), [](const engine::render::UiItem& item) {
    return item.kind == engine::render::UiItem::Kind::Text && item.text.text == "X";
  });
  ASSERT_NE(button, items.end());
  // Overlay items are in canvas units but mouse events in window pixels. Here 1600 units span 2400
  // pixels, so a centre at x = 1500 would be clicked at 2250.
  const glm::vec2 centre = UiScale::fit(phone).toPixels((button->min + button->max) * 0.5f);
  click(glm::ivec2(centre), phone);
  EXPECT_FALSE(ads.shown());
}

}  // namespace
