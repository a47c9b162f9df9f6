#pragma once
// What every front-end screen asks of the device: the landscape orientation, opening a web
// or store address, and quitting.

#include "engine/core/runtime.h"

#include <string>

namespace game {

/// The screen stays in landscape-left; the menus ask for it when they start or every frame.
void keepLandscape(engine::Runtime& runtime);
/// Opens `address` in the browser or store (http or https only; anything else is refused
/// and logged).
void openAddress(engine::Runtime& runtime, const std::string& address);
/// Ends the game at the end of this frame; the progress store flushes what it still holds
/// when the runtime goes.
void quitGame(engine::Runtime& runtime);

}  // namespace game
