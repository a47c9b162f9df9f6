#pragma once
// The window's keys by the game's key names (engine/input/key_names.h).

#include <SDL_keycode.h>

#include <optional>
#include <string>

namespace engine::render {

/// The game's name for an SDL key; nothing for keys the game does not know. Letters follow
/// the keyboard layout ("A" is the key that types a).
std::optional<std::string> keyNameOf(SDL_Keycode key);

}  // namespace engine::render
