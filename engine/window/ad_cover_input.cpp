/*
 * Stands between SDL's events and the game: handle() asks covering() first and turns releases into
 * taps for the ad service, and covering() remembers its last answer to notice an ad coming up.
 */
#include "engine/window/ad_cover_input.h"

#include "engine/ads/local_ad_service.h"
#include "engine/input/input.h"
#include "engine/render/ad_overlay.h"
#include "engine/ui/ui_screen.h"

namespace engine::render {

AdCoverInput::AdCoverInput(Runtime& runtime) : runtime_(runtime), input_(runtime.service<Input>()) {}

// Null when no ad service is registered and also when it is of another class; both count as no ad
// covering the game.
LocalAdService* AdCoverInput::ads() const { return dynamic_cast<LocalAdService*>(runtime_.tryService<AdService>()); }

bool AdCoverInput::covering() {
  LocalAdService* ads = this->ads();
  bool covered = ads != nullptr && ads->shown().has_value();
  // Input is let go only on the change to covered, so asking several times a frame does it once.
  if (covered && !covered_) {
    input_.releaseAll();
    input_.setStick({0.0f, 0.0f});
  }
  covered_ = covered;
  return covered;
}

void AdCoverInput::tap(glm::vec2 reference) {
  LocalAdService* ads = this->ads();
  if (ads == nullptr) return;
  if (AdOverlayLayout::onCloseButton(reference, canvasSizeIn(runtime_))) {
    ads->pressCloseButton();
  } else {
    ads->click();
  }
}

bool AdCoverInput::handle(const SDL_Event& event, const UiScale& scale, glm::ivec2 windowSize) {
  if (!covering()) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) tap(scale.toReference({event.button.x, event.button.y}));
      return true;
    case SDL_FINGERUP:
      // SDL gives finger positions as 0..1 of the window: 0.5 across a 1280 wide window is 640
      // before scaling.
      tap(scale.toReference({event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y}));
      return true;
    case SDL_KEYUP:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_WINDOWEVENT:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: return false;  // let-gos and devices still reach the game, so nothing stays held
    default: return true;
  }
}

}  // namespace engine::render
