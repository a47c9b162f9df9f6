#pragma once
// Surface textures made in code, by name: no picture files ship with the game. Each is a
// greyscale-ish pattern meant to be tinted by its material's colour and repeats seamlessly.
//
//   "white" "checker" "bricks" ("brick") "windows" ("building") "concrete" "asphalt" "road"
//   "grass" "leaves" "sand" "dirt" "rock" "water" "wood" "metal" "stripes" "warning"
//   ("hazard") "noise" "bark" "roof" "skin" "scales"

#include "engine/render/pixel_image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

/// The texture called `name`; nothing when no texture has that name.
std::optional<PixelImage> makeProceduralTexture(std::string_view name);
/// Metres of surface one repeat of the texture covers (1 for unknown names).
float proceduralTextureTile(std::string_view name);
/// Every name makeProceduralTexture knows.
const std::vector<std::string>& proceduralTextureNames();

}  // namespace engine::render
