#pragma once
// A picture in memory: RGBA bytes, rows from the top. What screenshots are written from and
// what tests read pixels of.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

/// An RGBA picture, top row first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, top row first

  /// The pixel at column `x`, row `y` from the top; both must be inside the picture.
  glm::u8vec4 at(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine::render
