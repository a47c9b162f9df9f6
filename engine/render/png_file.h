#pragma once
// PNG files of pictures, through libpng.

#include "engine/render/pixel_image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine::render {

/// Writes `image` as an 8-bit RGBA PNG; false (and an error logged naming the file) when it
/// cannot be written.
bool writePng(const std::filesystem::path& file, const PixelImage& image);

/// Reads an 8-bit RGBA PNG as written by writePng; nothing (and an error logged) otherwise.
std::optional<PixelImage> readPng(const std::filesystem::path& file);

}  // namespace engine::render
