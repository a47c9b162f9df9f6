#include "game/gameplay/device_calls.h"

#include "engine/core/log.h"

namespace game {

void keepScreenAwake(engine::Runtime&) { engine::logDebug("screen sleep time-out: never"); }

void openStorePage(engine::Runtime&, const std::string& address) { engine::logInfo("open {}", address); }

}  // namespace game
