/*
 * Works out small RGBA pictures from formulas, chosen by name. One table pairs each name with the
 * metres a repeat covers and a function from a point of the unit square to a colour; the public
 * functions all read that table, and making a texture runs its function once per pixel. Irregular
 * patterns get their variation from a seeded integer hash, smoothed into noise and summed over
 * several scales. No random generator is involved, so a name gives the same pixels on each call.
 */
#include "engine/render/procedural_textures.h"

#include "engine/core/wrapping_math.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine::render {

namespace {

constexpr int kSize = 128;

// A brightness (0..1, with an optional colour) at a point of the unit square; patterns tile
// because every one is periodic over [0, 1).
using Pattern = std::function<glm::vec3(glm::vec2 uv)>;

// Mixes both coordinates and the seed into 32 bits, then maps the low 16 bits to 0..1, both ends
// included. The unsigned casts keep negative input and overflow well defined.
float hash(int x, int y, int seed) {
  using engine::wrappingAdd, engine::wrappingMultiply;
  std::uint32_t h = wrappingAdd(wrappingAdd(wrappingMultiply(static_cast<std::uint32_t>(x), 374761393u),
                                            wrappingMultiply(static_cast<std::uint32_t>(y), 668265263u)),
                                wrappingMultiply(static_cast<std::uint32_t>(seed), 2246822519u));
  // A product's low bits depend only on the low bits of its factors, and the low bits are the ones
  // kept, so high bits are folded down before and after the multiply.
  h = wrappingMultiply(h ^ (h >> 13), 1274126177u);
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Value noise that repeats every `period` cells.
float tiledNoise(glm::vec2 uv, int period, int seed) {
  const glm::vec2 p = uv * static_cast<float>(period);
  const glm::ivec2 cell = glm::ivec2(glm::floor(p));
  const glm::vec2 f = glm::fract(p);
  // These weights have zero slope at both ends of a cell, so no creases show along the lattice
  // lines. A fraction of 0.25 becomes 0.15625.
  const glm::vec2 s = f * f * (3.0f - 2.0f * f);
  const auto at = [&](int dx, int dy) {
    // The remainder wraps the lattice. With period 8 and uv.x 0.95 the point lies in cell 7, and
    // its right neighbour is (7 + 1 + 8) % 8 = 0, the corner the left edge starts from.
    return hash((cell.x + dx + period) % period, (cell.y + dy + period) % period, seed);
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), s.x), glm::mix(at(0, 1), at(1, 1), s.x), s.y);
}

float fractalNoise(glm::vec2 uv, int period, int seed) {
  float sum = 0.0f, amplitude = 0.5f;
  for (int octave = 0; octave < 4; ++octave) {
    sum += tiledNoise(uv, period << octave, seed + octave) * amplitude;
    amplitude *= 0.5f;
  }
  // The weights add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, so this brings the sum back to
  // 0..1. Another octave count needs another divisor.
  return sum / 0.9375f;
}

glm::vec3 grey(float v) { return glm::vec3(std::clamp(v, 0.0f, 1.0f)); }

glm::vec3 bricks(glm::vec2 uv) {
  const float rows = 8.0f;
  const float row = std::floor(uv.y * rows);
  const float shifted = uv.x * 4.0f + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f);
  const glm::vec2 inBrick(glm::fract(shifted), glm::fract(uv.y * rows));
  const bool mortar = inBrick.x < 0.05f || inBrick.y < 0.1f;
  // A shifted row runs past 4: uv.x 0.9 gives 3.6 + 0.5 = 4.1, brick 4, which the remainder turns
  // into brick 0. The texture's edge cuts that brick, and both parts must get the same tone.
  const float tone = 0.8f + 0.2f * hash(static_cast<int>(std::floor(shifted)) % 4, static_cast<int>(row), 3);
  return mortar ? grey(0.95f) : grey(tone * (0.85f + 0.15f * fractalNoise(uv, 8, 1)));
}

glm::vec3 windows(glm::vec2 uv) {
  const glm::vec2 cell = glm::fract(uv * 2.0f);
  const bool pane = cell.x > 0.18f && cell.x < 0.82f && cell.y > 0.22f && cell.y < 0.78f;
  if (!pane) return grey(0.92f - 0.08f * fractalNoise(uv, 8, 2));
  const bool frame = std::abs(cell.x - 0.5f) < 0.02f || std::abs(cell.y - 0.5f) < 0.02f;
  if (frame) return grey(0.85f);
  const float reflection = 0.35f + 0.25f * (cell.y - 0.22f) / 0.56f;
  return glm::vec3(0.20f, 0.30f, 0.42f) + reflection * glm::vec3(0.35f, 0.40f, 0.45f);
}

glm::vec3 road(glm::vec2 uv) {
  const float base = 0.55f + 0.12f * fractalNoise(uv, 16, 4);
  // Two dashes per repeat, each as long as the gap after it. At the table's 8 metres per repeat
  // that is 2 metres of paint, then 2 metres without.
  const bool centreDash = std::abs(uv.x - 0.5f) < 0.015f && glm::fract(uv.y * 2.0f) < 0.5f;
  const bool edgeLine = std::abs(uv.x - 0.06f) < 0.012f || std::abs(uv.x - 0.94f) < 0.012f;
  // The product is (1.6, 1.44, 0.64), which render clamps to (1, 1, 0.64).
  if (centreDash) return glm::vec3(1.0f, 0.9f, 0.4f) * 1.6f;
  if (edgeLine) return grey(1.6f);
  return grey(base);
}

glm::vec3 water(glm::vec2 uv) {
  const float wave = std::sin((uv.x + 0.35f * std::sin(uv.y * glm::two_pi<float>())) * glm::two_pi<float>() * 3.0f);
  return grey(0.78f + 0.12f * wave + 0.1f * fractalNoise(uv, 4, 6));
}

glm::vec3 wood(glm::vec2 uv) {
  const float grain = std::sin((uv.x * 8.0f + fractalNoise(uv, 4, 7) * 2.0f) * glm::two_pi<float>());
  const bool gap = glm::fract(uv.x * 4.0f) < 0.03f;
  return gap ? grey(0.45f) : grey(0.78f + 0.12f * grain);
}

glm::vec3 checker(glm::vec2 uv) {
  const glm::ivec2 cell = glm::ivec2(glm::floor(uv * 8.0f));
  return grey((cell.x + cell.y) % 2 == 0 ? 1.0f : 0.72f);
}

glm::vec3 roof(glm::vec2 uv) {
  const float row = glm::fract(uv.y * 8.0f);
  const float tile = glm::fract(uv.x * 8.0f + (static_cast<int>(uv.y * 8.0f) % 2) * 0.5f);
  return grey(0.7f + 0.3f * row - (tile < 0.06f ? 0.25f : 0.0f));
}

glm::vec3 scales(glm::vec2 uv) {
  const glm::vec2 p = uv * 12.0f;
  const glm::vec2 offset(static_cast<int>(std::floor(p.y)) % 2 == 0 ? 0.0f : 0.5f, 0.0f);
  const float d = glm::length(glm::fract(p + offset) - glm::vec2(0.5f, 0.0f));
  return grey(0.72f + 0.28f * std::clamp(1.0f - d, 0.0f, 1.0f));
}

// tileMetres must not be zero: the scene reader divides a material's tiling by it.
struct NamedPattern {
  std::string name;
  float tileMetres;  // surface one repeat covers
  Pattern pattern;
};

glm::vec3 hazard(glm::vec2 uv) { return grey(glm::fract((uv.x + uv.y) * 4.0f) < 0.5f ? 1.0f : 0.15f); }
glm::vec3 concrete(glm::vec2 uv) { return grey(0.78f + 0.22f * fractalNoise(uv, 8, 10)); }
glm::vec3 grass(glm::vec2 uv) {
  // At the pixel centres render samples, uv * kSize truncates to the pixel's own index, so the
  // hash adds a separate speckle to each pixel.
  return grey(0.7f + 0.3f * fractalNoise(uv, 16, 12) + 0.1f * hash(int(uv.x * kSize), int(uv.y * kSize), 5));
}
glm::vec3 rock(glm::vec2 uv) { return grey(0.55f + 0.45f * fractalNoise(uv, 4, 19)); }

// Built on the first call and constant afterwards, so findPattern can hand out pointers into it. A
// second name for a pattern is a full entry of its own, whose metres must be kept equal by hand.
const std::vector<NamedPattern>& patterns() {
  static const std::vector<NamedPattern> table = {
      {"white", 1.0f, [](glm::vec2) { return grey(1.0f); }},
      {"checker", 4.0f, checker},
      {"bricks", 2.0f, bricks},
      {"brick", 2.0f, bricks},
      {"windows", 3.0f, windows},
      {"building", 3.0f, windows},
      {"concrete", 4.0f, concrete},
      {"asphalt", 4.0f, [](glm::vec2 uv) { return grey(0.5f + 0.25f * fractalNoise(uv, 32, 11)); }},
      {"road", 8.0f, road},
      {"grass", 6.0f, grass},
      {"leaves", 2.0f, [](glm::vec2 uv) { return grey(0.55f + 0.45f * fractalNoise(uv, 8, 13)); }},
      {"sand", 4.0f,
       [](glm::vec2 uv) {
         return grey(0.85f + 0.1f * fractalNoise(uv, 16, 14) + 0.05f * hash(int(uv.x * kSize), int(uv.y * kSize), 6));
       }},
      {"dirt", 4.0f, [](glm::vec2 uv) { return grey(0.6f + 0.4f * fractalNoise(uv, 8, 20)); }},
      {"rock", 3.0f, rock},
      {"water", 6.0f, water},
      {"wood", 2.0f, wood},
      {"metal", 2.0f,
       [](glm::vec2 uv) {
         return grey(0.8f + 0.15f * tiledNoise({uv.x * 0.05f, uv.y}, 64, 15));
       }},
      {"stripes", 1.0f, [](glm::vec2 uv) { return grey(glm::fract(uv.x * 4.0f) < 0.5f ? 1.0f : 0.25f); }},
      {"warning", 1.0f, hazard},
      {"hazard", 1.0f, hazard},
      {"noise", 2.0f, [](glm::vec2 uv) { return grey(0.6f + 0.4f * fractalNoise(uv, 8, 16)); }},
      {"bark", 1.5f,
       [](glm::vec2 uv) {
         return grey(0.6f + 0.4f * tiledNoise({uv.x, uv.y * 0.1f}, 16, 17));
       }},
      {"roof", 3.0f, roof},
      {"skin", 2.0f, [](glm::vec2 uv) { return grey(0.85f + 0.15f * fractalNoise(uv, 8, 18)); }},
      {"scales", 1.0f, scales},
  };
  return table;
}

const NamedPattern* findPattern(std::string_view name) {
  for (const NamedPattern& entry : patterns()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

PixelImage render(const Pattern& pattern) {
  PixelImage image;
  image.width = image.height = kSize;
  image.rgba.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Sampling at pixel centres keeps both coordinates strictly between 0 and 1. Row 0 gets uv.y
      // = 1 - 0.5 / 128 = 0.996, so the first row holds the pattern's upper edge.
      const glm::vec3 c = glm::clamp(pattern({(x + 0.5f) / kSize, 1.0f - (y + 0.5f) / kSize}), 0.0f, 1.0f);
      std::uint8_t* p = &image.rgba[(y * kSize + x) * 4];
      // Adding 0.5 rounds to the nearest step; a full 1.0 becomes 255.5, which still truncates to
      // 255 and fits the byte.
      p[0] = static_cast<std::uint8_t>(c.r * 255.0f + 0.5f);
      p[1] = static_cast<std::uint8_t>(c.g * 255.0f + 0.5f);
      p[2] = static_cast<std::uint8_t>(c.b * 255.0f + 0.5f);
      p[3] = 255;
    }
  }
  return image;
}

}  // namespace

std::optional<PixelImage> makeProceduralTexture(std::string_view name) {
  const NamedPattern* found = findPattern(name);
  if (found == nullptr) return std::nullopt;
  return render(found->pattern);
}

float proceduralTextureTile(std::string_view name) {
  const NamedPattern* found = findPattern(name);
  return found != nullptr ? found->tileMetres : 1.0f;
}

const std::vector<std::string>& proceduralTextureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const NamedPattern& entry : patterns()) all.push_back(entry.name);
    return all;
  }();
  return names;
}

}  // namespace engine::render
