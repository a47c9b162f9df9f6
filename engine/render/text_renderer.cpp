#include "engine/render/text_renderer.h"

#include "engine/core/log.h"
#include "engine/render/sdl_library.h"

#include <algorithm>
#include <filesystem>

namespace engine::render {

namespace {

// Bold reads best over a moving game at phone sizes.
constexpr const char* kFontFile = RAMPAGE_FONT_DIR "/DejaVuSans-Bold.ttf";
constexpr int kLargestPixelSize = 400;

PixelImage pixelsOf(SDL_Surface* surface) {
  SDL_Surface* rgba = sdl().ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  PixelImage image;
  if (rgba == nullptr) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  sdl().LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy_n(row, rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  sdl().UnlockSurface(rgba);
  sdl().FreeSurface(rgba);
  return image;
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
  ready_ = true;
}

TextRenderer::~TextRenderer() {
  texts_.clear();
  for (auto& [size, font] : fonts_) ttf().CloseFont(font);
  if (ready_) ttf().Quit();
}

TTF_Font* TextRenderer::font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, kLargestPixelSize);
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
  TTF_Font* opened = ttf().OpenFont(fontFile_.c_str(), pixelSize);
  if (opened == nullptr) logError("text: cannot open {} at {} px: {}", fontFile_, pixelSize, sdl().GetError());
  return fonts_[pixelSize] = opened;
}

const GpuTexture* TextRenderer::texture(const std::string& text, int pixelSize, int wrapWidth) {
  if (!ready_ || text.empty()) return nullptr;
  auto key = std::make_tuple(text, pixelSize, wrapWidth);
  if (auto found = texts_.find(key); found != texts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture.get();
  }
  TTF_Font* face = font(pixelSize);
  if (face == nullptr) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface =
      wrapWidth > 0 ? ttf().RenderUTF8_Blended_Wrapped(face, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                    : ttf().RenderUTF8_Blended(face, text.c_str(), white);
  if (surface == nullptr) return nullptr;
  PixelImage image = pixelsOf(surface);
  sdl().FreeSurface(surface);
  if (image.empty()) return nullptr;
  Entry& entry = texts_[key];
  entry.texture = std::make_unique<GpuTexture>(image, TextureUse::Interface);
  entry.lastUsed = frame_;
  return entry.texture.get();
}

void TextRenderer::endFrame() {
  ++frame_;
  std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine::render
