#pragma once
// The gameplay scene's calls into the device: keeping the screen awake and opening a store
// page.

#include "engine/core/runtime.h"

#include <string>

namespace game {

/// The screen never dims while the game runs (sleep time-out "never").
void keepScreenAwake(engine::Runtime& runtime);
/// Opens `address` (http or https only; anything else is refused and logged) in the
/// device's browser or store.
void openStorePage(engine::Runtime& runtime, const std::string& address);

}  // namespace game
