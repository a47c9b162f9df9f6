/*
 * Turns SDL key codes into the game's key names, first from a table, then by working out letters,
 * digits and function keys from their ranges.
 */
#include "engine/window/key_mapping.h"

#include <array>
#include <utility>

namespace engine::render {

namespace {

// Codes may share a name, as keypad 4 and the left arrow do. Keep the count equal to the entries:
// a spare slot would hold a null name.
constexpr std::array<std::pair<SDL_Keycode, const char*>, 19> kNamedKeys{{
    {SDLK_ESCAPE, "Escape"},       {SDLK_AC_BACK, "Escape"},  // a phone's back button
    {SDLK_RETURN, "Enter"},        {SDLK_KP_ENTER, "Enter"},   {SDLK_SPACE, "Space"},       {SDLK_TAB, "Tab"},
    {SDLK_BACKSPACE, "Backspace"}, {SDLK_LEFT, "Left"},        {SDLK_RIGHT, "Right"},       {SDLK_UP, "Up"},
    {SDLK_DOWN, "Down"},           {SDLK_LSHIFT, "LeftShift"}, {SDLK_RSHIFT, "RightShift"}, {SDLK_LCTRL, "LeftControl"},
    {SDLK_RCTRL, "RightControl"},  {SDLK_LALT, "LeftAlt"},     {SDLK_RALT, "RightAlt"},     {SDLK_KP_4, "Left"},
    {SDLK_KP_6, "Right"},
}};

}  // namespace

std::optional<std::string> keyNameOf(SDL_Keycode key) {
  for (const auto& [code, name] : kNamedKeys) {
    if (code == key) return name;
  }
  // SDLK_c is 2 past SDLK_a, which gives "C".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  // SDLK_F5 is 4 past SDLK_F1, which gives "F5".
  if (key >= SDLK_F1 && key <= SDLK_F12) return std::string("F").append(std::to_string(1 + key - SDLK_F1));
  return std::nullopt;
}

}  // namespace engine::render
