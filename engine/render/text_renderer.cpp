/*
 * Draws texts into textures and keeps them while they are in use. A request to texture() is first
 * looked up by its full key; on a miss, font() supplies the face, render() lays out the lines and
 * pastes them into one pixel block, and the block is uploaded. Each hit stamps the entry with the
 * current frame, and endFrame() advances that counter and drops entries whose stamp is too old.
 */
#include "engine/render/text_renderer.h"

#include "engine/core/log.h"
#include "engine/render/sdl_library.h"
#include "engine/render/text_layout.h"

#include <algorithm>
#include <filesystem>

namespace engine::render {

namespace {

// Bold reads best over a moving game at phone sizes.
constexpr const char* kFontFile = RAMPAGE_FONT_DIR "/DejaVuSans-Bold.ttf";
constexpr int kLargestPixelSize = 400;

// Gives an empty image when the conversion fails. The converted copy is freed here, while
// `surface` still belongs to the caller.
PixelImage pixelsOf(SDL_Surface* surface) {
  SDL_Surface* rgba = sdl().ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  PixelImage image;
  if (rgba == nullptr) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  sdl().LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because a surface's pitch can be larger than its width times four
    // bytes.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy_n(row, rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  sdl().UnlockSurface(rgba);
  sdl().FreeSurface(rgba);
  return image;
}

// Lays `line` over `block` at `at`; lines may touch where tall glyphs reach into the next.
void paste(const PixelImage& line, glm::ivec2 at, PixelImage& block) {
  for (int y = 0; y < line.height; ++y) {
    const int row = at.y + y;
    if (row < 0 || row >= block.height) continue;
    for (int x = 0; x < line.width; ++x) {
      const int column = at.x + x;
      if (column < 0 || column >= block.width) continue;
      const std::size_t from = (static_cast<std::size_t>(y) * line.width + x) * 4;
      const std::size_t to = (static_cast<std::size_t>(row) * block.width + column) * 4;
      for (int channel = 0; channel < 4; ++channel) {
        // The larger value wins in each channel, so the transparent pixels of a later line do not
        // erase glyphs of the line above where the two overlap.
        block.rgba[to + channel] = std::max(block.rgba[to + channel], line.rgba[from + channel]);
      }
    }
  }
}

}  // namespace

TextRenderer::TextRenderer() : fontFile_(kFontFile) {
  if (!std::filesystem::exists(fontFile_)) {
    logError("text: font {} is missing (install fonts-dejavu-core); texts are not drawn", fontFile_);
    return;
  }
  if (std::string why; !openTtf(why)) {
    logError("text: {}; texts are not drawn", why);
    return;
  }
  if (ttf().Init() != 0) {
    logError("text: the font library does not start ({}); texts are not drawn", sdl().GetError());
    return;
  }
  // Set after every step has succeeded. texture() returns null without it, and the destructor
  // calls Quit just when Init has worked.
  ready_ = true;
}

TextRenderer::~TextRenderer() {
  texts_.clear();
  // Fonts must be closed while the font library is still running, so this comes before Quit.
  for (auto& [size, font] : fonts_) ttf().CloseFont(font);
  if (ready_) ttf().Quit();
}

TTF_Font* TextRenderer::font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, kLargestPixelSize);
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
  TTF_Font* opened = ttf().OpenFont(fontFile_.c_str(), pixelSize);
  if (opened == nullptr) logError("text: cannot open {} at {} px: {}", fontFile_, pixelSize, sdl().GetError());
  // A failed open is stored as null too, so each size is tried and logged once.
  return fonts_[pixelSize] = opened;
}

const GpuTexture* TextRenderer::texture(const std::string& text, int pixelSize, int wrapWidth,
                                        TextAlignment alignment) {
  if (!ready_ || text.empty()) return nullptr;
  auto key = std::make_tuple(text, pixelSize, wrapWidth, alignment);
  if (auto found = texts_.find(key); found != texts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture.get();
  }
  TTF_Font* face = font(pixelSize);
  if (face == nullptr) return nullptr;
  PixelImage image = render(face, text, wrapWidth, alignment);
  // A failed render is not cached, so the next request for the same text tries again.
  if (image.empty()) return nullptr;
  Entry& entry = texts_[key];
  entry.texture = std::make_unique<GpuTexture>(image, TextureUse::Interface);
  entry.lastUsed = frame_;
  return entry.texture.get();
}

PixelImage TextRenderer::render(TTF_Font* face, const std::string& text, int wrapWidth, TextAlignment alignment) {
  const TextLayout layout = layoutText(text, wrapWidth, alignment, [face](std::string_view run) {
    int width = 0;
    // SizeUTF8 needs a terminated string, and a view into the middle of a text has no terminator,
    // hence the copy. A run that cannot be measured counts as 0 pixels wide.
    const std::string line(run);
    return ttf().SizeUTF8(face, line.c_str(), &width, nullptr) == 0 ? width : 0;
  });
  const SDL_Color white{255, 255, 255, 255};
  const int lineSkip = ttf().FontLineSkip(face);
  PixelImage block;
  if (layout.lines.empty() || layout.width <= 0) return block;
  block.width = layout.width;
  // The last line needs the full font height and the ones before it just the line skip: three
  // lines with skip 28 and height 30 make 2 * 28 + 30 = 86 pixels.
  block.height = static_cast<int>(layout.lines.size() - 1) * lineSkip + ttf().FontHeight(face);
  block.rgba.assign(static_cast<std::size_t>(block.width) * block.height * 4, 0);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    // A blank line draws nothing but still counts in `i`, so the lines below it keep their
    // distance.
    if (line.text.empty()) continue;
    SDL_Surface* surface = ttf().RenderUTF8_Blended(face, line.text.c_str(), white);
    if (surface == nullptr) continue;
    paste(pixelsOf(surface), {line.x, static_cast<int>(i) * lineSkip}, block);
    sdl().FreeSurface(surface);
  }
  return block;
}

// A text last drawn in frame 10 goes at the end of frame 130, when the counter becomes 131 and the
// difference 121. A pointer from texture() must therefore not be kept from frame to frame without
// asking again.
void TextRenderer::endFrame() {
  ++frame_;
  std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine::render
