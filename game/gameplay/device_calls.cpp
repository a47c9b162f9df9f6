/*
 * Forwards the gameplay scene's device requests to the AppServices service, which is fetched from
 * the runtime at each call.
 */
#include "game/gameplay/device_calls.h"

#include "engine/app_services/app_services.h"

namespace game {

void keepScreenAwake(engine::Runtime& runtime) {
  runtime.service<engine::AppServices>().setSleepTimeout(engine::AppServices::kNeverSleep);
}

void openStorePage(engine::Runtime& runtime, const std::string& address) {
  runtime.service<engine::AppServices>().openUrl(address);
}

}  // namespace game
