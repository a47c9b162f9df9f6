#pragma once
// Text as textures, through SDL2_ttf and the DejaVu fonts. A text is rendered once per
// (text, pixel size, wrap width, alignment) and reused while it is drawn; texts not drawn for
// a while are let go. Lines are laid out by text_layout.h, each aligned on its own.

#include "engine/render/gpu_texture.h"
#include "engine/ui/text.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class TextRenderer {
 public:
  /// Frames a text may go undrawn before its texture is freed.
  static constexpr int kKeepFrames = 120;

  /// Opens the font library; without it (or without the font file) texts are not drawn and
  /// the reason is logged once.
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  /// The texture of `text` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line
  /// breaks), as wide as its widest line, each line placed by `alignment`; null for an empty
  /// text or when fonts are unavailable. White: tint it when drawing.
  const GpuTexture* texture(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment);
  /// Ends a frame: frees textures unused for kKeepFrames frames.
  void endFrame();
  bool available() const { return ready_; }

 private:
  TTF_Font* font(int pixelSize);
  PixelImage render(TTF_Font* face, const std::string& text, int wrapWidth, TextAlignment alignment);

  struct Entry {
    std::unique_ptr<GpuTexture> texture;
    std::uint64_t lastUsed = 0;
  };
  bool ready_ = false;
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int, TextAlignment>, Entry> texts_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::render
