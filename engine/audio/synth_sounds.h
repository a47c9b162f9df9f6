#pragma once
// The game's sounds, made in code: no sound files ship with the game. A clip name picks a
// recipe by the first of these rows with a word in it, so "BtnClick", "attack_roar",
// "building_hit" and "gameplay_theme" all sound as meant:
//
//   music bgm theme loop background                    an eight-second music loop
//   click button btn tap    a short bright blip
//   explosion blast bomb grenade missile boom          a deep boom
//   roar growl dino         a falling, rasping roar
//   hit punch bite attack smash                        a thump with a crack
//   demolition crash break collapse building destroy   a long crumbling rumble
//   gun shot shoot fire bullet                         a short crack
//   horn car engine truck traffic                      a two-tone horn
//   death die scream animal cry trumpet                a falling cry
// Anything else is a soft blip.

#include <string_view>
#include <vector>

namespace engine {

/// Mono samples in -1..1 of the clip `name` at `sampleRate`. Music loops seamlessly.
std::vector<float> synthesizeClip(std::string_view name, int sampleRate);

}  // namespace engine
