#pragma once
// Reading a drawn picture in tests: parts of it in shares of its size, counts of pixels of a
// kind, their average colour, and how much two pictures differ. Header-only, for the tests
// that draw with the renderer.

#include "engine/render/pixel_image.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <functional>

namespace testing_support {

/// A part of the picture, in shares of its width and height from the top-left corner.
struct Area {
  glm::vec2 from, to;
};

/// An area given in pixels of the 1280 x 720 layout.
inline Area layoutArea(glm::vec2 min, glm::vec2 max) {
  return {min / glm::vec2(1280, 720), max / glm::vec2(1280, 720)};
}

inline int countPixels(const engine::render::PixelImage& image, Area area,
                       const std::function<bool(glm::ivec3)>& wanted) {
  int n = 0;
  for (int y = int(area.from.y * image.height); y < int(area.to.y * image.height); ++y) {
    for (int x = int(area.from.x * image.width); x < int(area.to.x * image.width); ++x) {
      glm::u8vec4 p = image.at(x, y);
      n += wanted({p.r, p.g, p.b});
    }
  }
  return n;
}

inline glm::vec3 average(const engine::render::PixelImage& image, Area area) {
  glm::dvec3 sum(0.0);
  int n = 0;
  countPixels(image, area, [&](glm::ivec3 p) {
    sum += glm::dvec3(p);
    ++n;
    return true;
  });
  return glm::vec3(sum / double(std::max(n, 1)));
}

/// Pixels of `area` whose colour differs by more than 40 in some channel.
inline int differingPixels(const engine::render::PixelImage& a, const engine::render::PixelImage& b, Area area) {
  int n = 0;
  for (int y = int(area.from.y * a.height); y < int(area.to.y * a.height); ++y) {
    for (int x = int(area.from.x * a.width); x < int(area.to.x * a.width); ++x) {
      glm::ivec4 d = glm::abs(glm::ivec4(a.at(x, y)) - glm::ivec4(b.at(x, y)));
      n += std::max({d.r, d.g, d.b}) > 40;
    }
  }
  return n;
}

}  // namespace testing_support
