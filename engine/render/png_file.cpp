/*
 * Writes and reads pictures through libpng's simplified interface, logging a failure and reporting
 * it by the return value.
 */
#include "engine/render/png_file.h"

#include "engine/core/log.h"

#include <png.h>

namespace engine::render {

bool writePng(const std::filesystem::path& file, const PixelImage& image) {
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = static_cast<png_uint_32>(image.width);
  out.height = static_cast<png_uint_32>(image.height);
  out.format = PNG_FORMAT_RGBA;
  // Checked before libpng sees the pixels, as it reads width * height * 4 bytes unchecked: a 100 x
  // 50 picture needs 20000.
  if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    logError("screenshot {}: the picture is empty", file.string());
    return false;
  }
  // A row stride of 0 means tightly packed rows, top row first, just as PixelImage keeps them.
  if (!png_image_write_to_file(&out, file.string().c_str(), 0, image.rgba.data(), 0, nullptr)) {
    logError("screenshot {}: cannot write the file ({})", file.string(), out.message);
    return false;
  }
  return true;
}

std::optional<PixelImage> readPng(const std::filesystem::path& file) {
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&in, file.string().c_str())) {
    logError("picture {}: cannot read the file ({})", file.string(), in.message);
    return std::nullopt;
  }
  // Set between the two read steps: libpng converts the file's pixels to this format, and
  // PNG_IMAGE_SIZE below depends on it for the buffer's size.
  in.format = PNG_FORMAT_RGBA;
  PixelImage image;
  image.width = static_cast<int>(in.width);
  image.height = static_cast<int>(in.height);
  image.rgba.resize(PNG_IMAGE_SIZE(in));
  if (!png_image_finish_read(&in, nullptr, image.rgba.data(), 0, nullptr)) {
    logError("picture {}: cannot decode the file ({})", file.string(), in.message);
    png_image_free(&in);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine::render
