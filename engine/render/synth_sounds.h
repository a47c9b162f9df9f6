#pragma once
// The game's sounds, made in code: no sound files ship with the game. A clip name picks a
// recipe by the words in it, so "BtnClick", "roar2" and "bgMusic" all sound as meant:
//
//   click button tap        a short bright blip
//   hit punch bite attack   a thump with a crack
//   demolition crash break collapse building destroy   a long crumbling rumble
//   explosion explode blast bomb grenade missile       a deep boom
//   roar growl dino         a falling, rasping roar
//   gun shot shoot fire     a short crack
//   horn car engine truck   a two-tone horn
//   death die scream animal a falling cry
//   music bgm theme loop background                    an eight-second music loop
// Anything else is a soft blip.

#include <string_view>
#include <vector>

namespace engine::render {

/// Mono samples in -1..1 of the clip `name` at `sampleRate`. Music loops seamlessly.
std::vector<float> synthesizeClip(std::string_view name, int sampleRate);

}  // namespace engine::render
