/*
 * Each helper looks up AppServices in the runtime it is given and passes on a single request,
 * keeping no state of its own.
 */
#include "game/screens/screen_calls.h"

#include "engine/app_services/app_services.h"

namespace game {

void keepLandscape(engine::Runtime& runtime) {
  runtime.service<engine::AppServices>().setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void openAddress(engine::Runtime& runtime, const std::string& address) {
  runtime.service<engine::AppServices>().openUrl(address);
}

void quitGame(engine::Runtime& runtime) { runtime.service<engine::AppServices>().quit(); }

}  // namespace game
